/*
 * Lets the user assign the controls of one game controller to pad functions. The constructor
 * copies the record into maps keyed by label, edits change only these maps, and the record is
 * rewritten on confirming, so cancelling leaves it as it was. A tap on a row's button makes it
 * wait, and the next clear input from that controller is assigned to it. Input is listened to from
 * showing to closing, and the lists read their button labels from the maps again after an
 * assignment.
 */
#include "vantor/display/responseBoxes/GamePadSetupResponseBox.h"

#include "platform/device/GameInput.h"
#include "platform/ui/GroupedList.h"
#include "vantor/constants/GamePad.h"
#include "vantor/data/input/GameInputManager.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/renderers/RowRenderer.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/util/BitOperations.h"

namespace vantor {

namespace {

// The label is both the row's text and the key of all three maps, so it must be unique across the
// groups.
struct PadFunction {
    const char* label;
    uint32_t gamePadId;
};

struct PadGroup {
    const char* header;
    std::vector<PadFunction> functions;
};

const PadGroup GROUPS[] = {
    {"Top",
     {{"L1", GamePad::BUTTON_L1}, {"R1", GamePad::BUTTON_R1}, {"L2", GamePad::BUTTON_L2}, {"R2", GamePad::BUTTON_R2}}},
    {"DPad",
     {{"Up", GamePad::PAD_UP},
      {"Down", GamePad::PAD_DOWN},
      {"Left", GamePad::PAD_LEFT},
      {"Right", GamePad::PAD_RIGHT}}},
    {"Button",
     {{"Top Button", GamePad::BUTTON_D},
      {"Bottom Button", GamePad::BUTTON_A},
      {"Left Button", GamePad::BUTTON_C},
      {"Right Button", GamePad::BUTTON_B}}},
    {"Mid-Buttons", {{"Back / Share", GamePad::MID_BUTTON_L}, {"Start / Option", GamePad::MID_BUTTON_R}}},
    {"Sticks (Axis)",
     {{"L Axis X", GamePad::LEFT_STICK_XAXIS},
      {"L Axis Y", GamePad::LEFT_STICK_YAXIS},
      {"R Axis X", GamePad::RIGHT_STICK_XAXIS},
      {"R Axis Y", GamePad::RIGHT_STICK_YAXIS},
      {"L3", GamePad::BUTTON_L3},
      {"R3", GamePad::BUTTON_R3}}},
};

constexpr double ROW_HEIGHT = 50;
constexpr double BUTTON_WIDTH = 200;
/// A stick that moves less than this has only been brushed.
constexpr double MIN_DEFLECTION = 0.5;

// The direction asked for is the one that counts as positive. `changeInputHandler` relies on it: a
// negative value in answer to the hint means that the axis is inverted.
const char* hintFor(uint32_t gamePadId) {
    if (BitOperations::isCollideWith(gamePadId, GamePad::XAXIS)) {
        return "(Drag the Stick RIGHT)";
    }
    return BitOperations::isCollideWith(gamePadId, GamePad::YAXIS) ? "(Drag the Stick UP)" : "(Press Key)";
}

Ref<DisplayObject> createRowButton(uint32_t gamePadId) {
    const auto button = GUIUtil::createGUIToggleButton(nullptr, GameInputRecord::NO_CONTROL, hintFor(gamePadId));
    // The dialog decides which button is selected, not the tap.
    button->setIsToggle(false);
    button->setWidth(BUTTON_WIDTH);
    return button;
}

} // namespace

GamePadSetupResponseBox::GamePadSetupResponseBox(std::string id, DefaultTemplate* prototype, GUIDesigner* designer,
                                                 const UiText& title, const UiText& confirmButtonLabel,
                                                 const UiText& cancelButtonLabel)
    : BaseResponseBox(prototype, designer), _id(std::move(id)),
      _record(GameInputManager::currentManager()->getRecord(_id)) {
    if (!_record) {
        throw Error("Unknown game controller: " + _id);
    }
    // Must be done before the template is initialized, as `createRow` looks up the ids and throws
    // on a label that is not in the map.
    for (const PadGroup& group : GROUPS) {
        for (const PadFunction& function : group.functions) {
            const std::string controlId = _record->getControlId(function.gamePadId);
            lblToGamePad[function.label] = function.gamePadId;
            lblToControlId[function.label] = controlId;
            lblToInvert[function.label] = _record->isInverted(controlId);
        }
    }
    getTemplate()->setTitle(title.orElse("Controller Setup"));
    getTemplate()->setResponseArea(
        {leftResponse(cancelButtonLabel.orElse("Cancel")), rightResponse(confirmButtonLabel.orElse("Save and Exit"))});
}

std::vector<std::string> GamePadSetupResponseBox::lblList() {
    std::vector<std::string> labels;
    for (const PadGroup& group : GROUPS) {
        for (const PadFunction& function : group.functions) {
            labels.emplace_back(function.label);
        }
    }
    return labels;
}

BaseResponseBox* GamePadSetupResponseBox::show(bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    GameInputManager::currentManager()->addEventListener(Event::CHANGE, this,
                                                         &GamePadSetupResponseBox::changeInputHandler);
    return BaseResponseBox::show(isModal, customOverlayFactory);
}

void GamePadSetupResponseBox::close() {
    // Stops listening first, so that no input changes an assignment while the hide animation
    // plays.
    GameInputManager::currentManager()->removeEventListeners(Event::CHANGE, this);
    BaseResponseBox::close();
}

void GamePadSetupResponseBox::templateInitializeHandler() {
    const auto groups = make<HierarchicalCollection>();
    for (const PadGroup& group : GROUPS) {
        ListCollection::Items rows;
        for (const PadFunction& function : group.functions) {
            rows.push_back(createRow(function.label));
        }
        groups->addGroup({group.header, rows});
    }
    const auto list = make<GroupedList>();
    list->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    list->setDataProvider(groups);
    list->setItemRendererFactory([this] { return itemRendererFactory(); });
    // Registered so that `updateLists` reaches this list after an assignment.
    addRefreshList(list);
    addChildWithResize(list, {Highlight::CONTENT});
}

void GamePadSetupResponseBox::rightButtonTriggerHandler() {
    // One control may serve several functions, as an axis does that carries both triggers.
    std::map<std::string, uint32_t> entries;
    // Turns the maps round, from label to control into control to bits. If the record had L2 and
    // R2 on one axis, that axis gets one entry with both bits, and it is marked inverted if either
    // function is. Assigning in this dialog takes a control from its former functions, so such
    // sharing can only come from the record.
    for (const auto& [label, controlId] : lblToControlId) {
        entries[controlId] |= lblToGamePad[label] | (lblToInvert[label] ? GamePad::INVERT_AXIS : 0);
    }
    // All functions without a control have gathered under this key, which is no real control and
    // must not be written.
    entries.erase(GameInputRecord::NO_CONTROL);

    // Read before the record is cleared and written back at the end, so the name outlasts the
    // rewrite.
    const Value deviceName = _record->getProperty(GamePad::DEVICE_NAME, "Unknown");
    _record->clear();
    for (const auto& [controlId, bits] : entries) {
        _record->setProperty(controlId, bits);
    }
    _record->setProperty(GamePad::DEVICE_NAME, deviceName);
    // Confirms and closes only now, so `onCloseFunc` finds the finished record.
    BaseResponseBox::rightButtonTriggerHandler();
}

Ref<Object> GamePadSetupResponseBox::createRow(const char* label) {
    const auto row = make<SimpleListItemData>(
        nullptr, label, [gamePadId = lblToGamePad.at(label)](IListItemData*) { return createRowButton(gamePadId); });
    // The stored label leads from a row back to its entries in the maps, both for its button's
    // text and for a tap.
    row->setStorage(label);
    // A function rather than a fixed text, so that a refresh shows the control assigned at that
    // moment.
    row->setAccessoryPropertyFunc("label", std::bind_front(&GamePadSetupResponseBox::accessoryLabelFunc, this));
    return row;
}

Value GamePadSetupResponseBox::accessoryLabelFunc(IListItemData* item) {
    return lblToControlId[as<SimpleListItemData>(item)->storage().toText()];
}

Ref<ItemRenderer> GamePadSetupResponseBox::itemRendererFactory() {
    const auto renderer = make<SimpleGroupedListItemRenderer>();
    GUIUtil::setStyles(renderer, {DefaultTheme::SECONDARY_SKIN, DefaultTheme::HALF_ALPHA_SKIN});
    renderer->setAccessoryEvent(Event::TRIGGERED, std::bind_front(&GamePadSetupResponseBox::triggerHandler, this));
    renderer->setAccessoryPosition(RelativePosition::Right);
    renderer->setHeight(ROW_HEIGHT);
    return renderer;
}

void GamePadSetupResponseBox::triggerHandler(ItemRenderer* renderer, DisplayObject* accessory) {
    auto* button = as<ToggleButton>(accessory);
    // Read before `cancelEdit`, which clears the waiting button. Tapping L1 makes it wait, tapping
    // R1 then moves the waiting there, and tapping R1 again ends it without a change.
    const bool wasWaiting = button == _currentButton;
    cancelEdit();
    if (!wasWaiting) {
        _currentButton = button;
        _currentLabel = as<SimpleListItemData>(renderer->data())->storage().toText();
        button->setIsSelected(true);
    }
}

void GamePadSetupResponseBox::cancelEdit() {
    // Does nothing when no button waits, so it can be called before any new choice.
    if (const auto button = std::exchange(_currentButton, nullptr)) {
        button->setIsSelected(false);
    }
}

void GamePadSetupResponseBox::changeInputHandler(Event& event) {
    if (!_currentButton) {
        return;
    }
    const auto* control = event.data.object<GameInputControl>();
    if (!control || !control->device) {
        trace("[WARNING] Controller setup handler failure.");
        return;
    }
    // Input from other controllers is ignored, and so are weak values: 0.3 does nothing, while 0.5
    // and -0.8 are accepted. A released button that reports 0 is passed over too.
    if (control->device->id != _id || std::abs(control->value()) < MIN_DEFLECTION) {
        return;
    }
    // A control moves to its new function: if it served L1 and is now given to R1, L1 is left
    // without one. This must come before the assignment below, which it would otherwise wipe out
    // again.
    for (auto& [label, controlId] : lblToControlId) {
        if (controlId == control->id) {
            controlId = std::string(GameInputRecord::NO_CONTROL);
        }
    }
    lblToControlId[_currentLabel] = control->id;
    // Only an axis has a direction. A stick dragged as the hint asks that reports -0.8 is stored
    // as inverted, and one that reports 0.8 is not.
    if (BitOperations::isCollideWith(lblToGamePad[_currentLabel], GamePad::AXIS)) {
        lblToInvert[_currentLabel] = control->value() < 0;
    }
    // The waiting ends before the refresh, so further movement of the same stick assigns nothing
    // more.
    cancelEdit();
    updateLists();
}

} // namespace vantor
