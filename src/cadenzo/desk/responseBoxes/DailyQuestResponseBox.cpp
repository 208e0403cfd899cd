/*
 * Shows the day's missions and records how each one ends. `_numCompleted` is both the number of
 * missions done and the index of the next one, and it is worked out from the times in
 * `_actionSlot`; wins and losses are kept apart, in `_todayCompleteRecord`. A play reports through
 * `setMissionResult`, which stores the result and counts the mission, and `markDoneMission` then
 * moves the dialog on. Every change of the count reaches the screen through `refresh`.
 */
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"
#include "platform/display/MovieClip.h"
#include "vantor/game/binders/TextBinder.h"
#include "vantor/game/properties/DelayNumericProperty.h"

namespace cadenzo {

namespace {

constexpr int NUM_MAX_QUEST = GroupPlayerSlotData::MAX_QUEST;
constexpr double ICON_SCALE = 0.4;
// One button is made for each name, while progress is compared with `NUM_MAX_QUEST`, so the two
// counts must agree.
const AreaNames MISSION_AREAS = {"mission0", "mission1", "mission2"};

// Results are written and read under this key, `M0` for the first mission. A different format
// would make results stored earlier read as losses.
std::string resultKey(int index) {
    return "M" + std::to_string(index);
}

Ref<MovieClip> createVictoryIcon() {
    const FrameResource& pictures = FrameResource::instance();
    const std::vector<Ref<Texture>> frames = {
        pictures.note_victory_large_texture_jump_A, pictures.note_victory_large_texture_jump_B,
        pictures.note_victory_large_texture_jump_C, pictures.note_victory_large_texture_jump_D,
        pictures.note_victory_large_texture_jump_E};
    auto clip = make<MovieClip>(frames, 10);
    clip->setScale(ICON_SCALE);
    return clip;
}

} // namespace

DailyQuestResponseBox::DailyQuestResponseBox(ServerTimeJuggler* timeJuggler, LActionDateSlotData* actionSlot,
                                             DefaultTemplate* prototype)
    : BaseDailyResponseBox(timeJuggler, prototype, GUIDesigner::createCenterGUI(300, 300)), _actionSlot(actionSlot) {
    getTemplate()->setTitle("Daily Mission");
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_BACK()), rightResponse(GUIUtil::_LOCALE_LABEL_START())});
}

// `_numCompleted` is not advanced here, so the mission stays the current one until
// `markDoneMission`. Without a button at that index, as when none were built, the result is stored
// by index alone.
void DailyQuestResponseBox::setMissionResult(bool isVictory) {
    if (_numCompleted < std::ssize(_btns)) {
        Button* btn = _btns[_numCompleted];
        isVictory ? setVictory(btn, true) : setLoss(btn, true);
    } else {
        saveMissionResult(_numCompleted, isVictory);
    }
    // Counted now, so that quitting at the result does not offer the same reward again.
    countCurrentMission();
}

// After `setMissionResult` the mission is already counted, so the first call adds nothing: with
// `_numCompleted` at 0 and one mission counted, the number simply moves to 1. A mission that was
// left without a result is counted here instead, and its missing entry reads as a loss.
void DailyQuestResponseBox::markDoneMission() {
    countCurrentMission();
    _numCompleted = numCounted();
    // `refresh` uses `_proQuest`, which does not exist until the dialog has been initialised.
    if (hasShown()) {
        refresh();
    }
}

void DailyQuestResponseBox::templateInitializeHandler() {
    // The day has to be set before `numCounted`, which looks up the missions of `_missionDay`.
    _missionDay = estimateLocalTime();
    _numCompleted = numCounted();
    // With nothing counted for this day, whatever the record holds comes from an earlier day and
    // would show up as today's results.
    if (_numCompleted == 0) {
        _todayCompleteRecord.clear();
    }

    designer()->buildStructure(
        {{80, {{"remaining"}}}, {5}, GUIDesigner::buildEvenObjectWidthRow(115, 10, 10, 5, MISSION_AREAS)},
        {Highlight::CONTENT});
    addRemainingLine();
    if (_numCompleted == NUM_MAX_QUEST) {
        addComeBackPanel();
    } else {
        addMissionButtons();
    }
    refresh();
}

// The base handler is not called, so the dialog is not closed from here.
void DailyQuestResponseBox::rightButtonTriggerHandler() {
    if (_numCompleted == NUM_MAX_QUEST) {
        GUIUtil::createAlertWithBack("Come Back Again Tomorrow for Another Mission!", {});
    } else {
        make<StartQuestResponseBox>(_numCompleted, this)->show();
    }
}

// `_proQuest` takes the new count at once and `_delayNumQuest` follows it. The text is made from
// the follower, so the line shows the delayed number and not the target.
void DailyQuestResponseBox::addRemainingLine() {
    _proQuest = make<NumericProperty>()->setSubvalues(0, NUM_MAX_QUEST, NUM_MAX_QUEST);
    _delayNumQuest = DelayNumericProperty::createNormalDelayNumeric(_proQuest);
    _delayNumQuest->setToStringFunc([this] { return onRemainingChangeFunc(); });
    const auto txtRemaining = GUIUtil::createGUIRenderer({}, FontsManager::NORMAL_TEXT_FORMAT);
    TextBinder::createNormalBinder(_delayNumQuest, txtRemaining);
    addCentredText(getTemplate(), txtRemaining, {"remaining"});

    const auto cycles = make<CycleJuggler>();
    cycles->registerCycle(_proQuest);
    cycles->registerCycle(_delayNumQuest);
    // Initialising resets the count, so it comes before the first refresh.
    cycles->init();
    getTemplate()->juggler()->add(cycles);
}

std::string DailyQuestResponseBox::onRemainingChangeFunc() const {
    return "Today's Remaining Missions: " + numberToText(_delayNumQuest->value()) + "\n";
}

void DailyQuestResponseBox::addMissionButtons() {
    for (const std::string& area : MISSION_AREAS) {
        // The label is taken from the number of buttons so far, so the button must be added to the
        // list after it is made: an empty list gives Mission 1.
        const auto button = createCaption(nullptr, fmt::format("Mission {}", _btns.size() + 1));
        setupButton(button);
        addChildWithResize(button, {area});
        _btns.push_back(button);
    }
}

void DailyQuestResponseBox::setupButton(Button* btn) {
    btn->setHorizontalAlign(HorizontalAlign::Center);
    btn->setIconPosition(RelativePosition::Top);
}

// Stands in for the buttons when the day is used up. `_btns` stays empty, so `refresh` then only
// sets the remaining count.
void DailyQuestResponseBox::addComeBackPanel() {
    addChildWithResize(createFadingPanel({0.4, 0.25, 0.15, 0.05}), MISSION_AREAS);
    addCentredText(getTemplate(), createTimeUntilTmr("Come back later!"), MISSION_AREAS);
}

void DailyQuestResponseBox::refresh() {
    _proQuest->setValue(NUM_MAX_QUEST - _numCompleted);
    // The old backdrop belongs to the mission that was next before, and it must go before
    // `showMission` replaces the reference to it.
    if (_nextMissionBackdrop) {
        _nextMissionBackdrop->removeFromParent(true);
    }
    for (int index = 0; index < std::ssize(_btns); ++index) {
        showMission(index);
    }
}

// With one mission done, button 0 shows its stored result, button 1 is fully opaque with a pulsing
// backdrop, and button 2 is dimmed. When all are done no index equals `_numCompleted`, and no
// backdrop is made.
void DailyQuestResponseBox::showMission(int index) {
    Button* button = _btns[index];
    if (index < _numCompleted) {
        getMissionResult(button) ? setVictory(button, false) : setLoss(button, false);
        return;
    }
    const bool isNext = index == _numCompleted;
    button->setDefaultIcon(createStartIcon());
    button->setAlpha(isNext ? 1 : 0.5);
    if (isNext) {
        _nextMissionBackdrop = addPulsingBackdrop(getTemplate(), button, button->bounds(), 0.25, 0.3);
    }
}

Ref<DisplayObject> DailyQuestResponseBox::createStartIcon() const {
    return createIcon("icons/note_start_large", ICON_SCALE);
}

void DailyQuestResponseBox::setVictory(Button* btn, bool withSave) {
    const auto clip = createVictoryIcon();
    // The clip needs a juggler to advance its frames; without one it would stand still on a single
    // picture.
    getTemplate()->juggler()->add(clip);
    btn->setDefaultIcon(clip);
    btn->setAlpha(1);
    if (withSave) {
        saveMissionResult(missionIndex(btn), true);
    }
}

void DailyQuestResponseBox::setLoss(Button* btn, bool withSave) {
    btn->setDefaultIcon(createIcon("icons/note_loss_large", ICON_SCALE));
    btn->setAlpha(0.5);
    if (withSave) {
        saveMissionResult(missionIndex(btn), false);
    }
}

bool DailyQuestResponseBox::getMissionResult(Button* btn) {
    return _todayCompleteRecord.getProperty(resultKey(missionIndex(btn)), false).toBool();
}

void DailyQuestResponseBox::saveMissionResult(int index, bool isVictory) {
    _todayCompleteRecord.setProperty(resultKey(index), isVictory);
}

// The button's place in the list is its mission number. A button that is not in the list gives the
// list's size, which is no valid mission.
int DailyQuestResponseBox::missionIndex(Button* btn) const {
    return static_cast<int>(std::ranges::find(_btns, btn, &Ref<Button>::get) - _btns.begin());
}

// Capped, so `_numCompleted` never passes the maximum and the tests for equality with
// `NUM_MAX_QUEST` are enough.
int DailyQuestResponseBox::numCounted() const {
    return std::min(static_cast<int>(_actionSlot->getNumActionsWith(_missionDay, 0)), NUM_MAX_QUEST);
}

void DailyQuestResponseBox::countCurrentMission() {
    // The counts are equal only while the current mission has not been entered. Once it has, the
    // day's count is one ahead, and a second report leaves the list alone.
    if (numCounted() == _numCompleted) {
        _actionSlot->addLocalTime(_missionDay, NUM_MAX_QUEST);
        PlayerProxy::CURRENT_PROXY()->saveSlot();
    }
}

} // namespace cadenzo
