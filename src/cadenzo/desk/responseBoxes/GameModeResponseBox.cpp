/*
 * Runs the dialog in which a game mode and its settings are chosen. The mode picker holds the real
 * mode objects, while the other steppers edit a scratch mode. On opening, the selected mode's
 * settings are copied to the scratch mode and from there shown in the steppers; an arrow press
 * writes back to the scratch mode. Save stores the picker's row and copies the scratch settings
 * into the selected mode, whereas Cancel only puts the picker back on the stored row. The steppers
 * must exist before they are connected or filled.
 */
#include "cadenzo/desk/responseBoxes/GameModeResponseBox.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/d2/GameModes.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/Stepper.h"
#include "cadenzo/desk/theme/Look.h"

namespace cadenzo {

namespace {

constexpr double DIALOG_HEIGHT = 430;
/// What a title, its help button and a stepper need side by side.
constexpr double LINE_WIDTH = 300;
constexpr Size PICTURE_SIZE{150, 75};
constexpr Size STEPPER_SIZE{120, 22};
constexpr double STEPPER_ARROW = 30;
constexpr double HELP_WIDTH = 24;
constexpr double ICON_SCALE = 0.42;

// One position of a stepper: the text shown, and the value that handlers read back through
// storage() and that matchStorage() looks for.
struct Choice {
    std::string label;
    Value storage;
};

/// The one construction of the mode picker and of every stepper: one row at a time between two arrows.
Ref<Stepper> createDrillDownList(const Stepper::Rows& rows, Size rowSize, double arrowSize,
                                 const StyleTokens& rowStyle) {
    return make<Stepper>(rows, rowSize, arrowSize, rowStyle);
}

Ref<Stepper> createStepper(const std::vector<Choice>& choices) {
    Stepper::Rows rows;
    for (const Choice& choice : choices) {
        rows.push_back(make<SimpleListItemData>(nullptr, verbatim(choice.label))->setStorage(choice.storage));
    }
    return createDrillDownList(rows, STEPPER_SIZE, STEPPER_ARROW, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT);
}

Ref<Stepper> createModePicker() {
    const FrameResource& pictures = FrameResource::instance();
    const auto row = [](BaseGameMode* mode, Texture* picture, const char* label) -> Ref<SimpleListItemData> {
        return make<SimpleListItemData>(nullptr, label)
            ->setStorage(mode)
            ->setDefaultSkin(GUIUtil::createImage(picture, false));
    };
    // The row order is part of the saved data: Save records the selected index, not the mode
    // itself. Moving a row or inserting one before the end would make stored selections point at a
    // different mode.
    const Stepper::Rows rows = {
        row(make<SimpleGameMode>(), pictures.displaySkins_texture_displaySkins_s1default, " "),
        row(make<SimpleNightGameMode>(), pictures.displaySkins_texture_displaySkins_s2Tech, " "),
        row(make<NotesGameMode>(), pictures.displaySkins_texture_displaySkins_s3Note, "..."),
        row(make<GuitarGameMode>(), pictures.displaySkins_texture_displaySkins_s4Guitar, "..."),
        row(make<SkyGameMode>(), pictures.displaySkins_texture_displaySkins_s5Sky, " "),
        row(make<InvaderGameMode>(), pictures.displaySkins_texture_displaySkins_s6Invader, " "),
    };
    auto picker = createDrillDownList(rows, PICTURE_SIZE, 40, DefaultTheme::IGNORE_DISABLED_FONT_FORMAT);
    picker->isLoop = true;
    return picker;
}

// Used in both directions, from the selected mode to the scratch mode on opening and back again on
// Save. A new shared setting has to be added here, or edits to it would never reach the selected
// mode.
void copySettings(const BaseGameMode& from, BaseGameMode& to) {
    to.setIntenseSetting(from.intenseSetting());
    to.setNumTrack(from.numTrack());
    to.setCodeDifficulty(from.codeDifficulty());
    to.customDifficulty = from.customDifficulty;
    to.setIsOneFingerMode(from.isOneFingerMode());
}

/// One line of the dialog. A detail of the difficulty has no picture, and is smaller.
struct SettingLine {
    const char* picture;
    std::string title;
    std::string explanation;
    Stepper* stepper;

    double height() const { return picture ? 36 : 30; }
};

// Splits one area into title, help and stepper, named after the area with a suffix. The area name
// must therefore be unique within the dialog, or two lines would claim the same places.
void addLine(DefaultTemplate* frame, const SettingLine& line, const std::string& area) {
    const std::string titleArea = area + "_title";
    const std::string helpArea = area + "_help";
    const std::string stepperArea = area + "_stepper";
    // The stepper needs its row plus an arrow on both sides, 120 + 2 * 30 = 180. With 24 for help,
    // a line of 300 leaves 96 for the title.
    frame->designer()->buildStructure(
        {{NaN, {{titleArea}, {helpArea, HELP_WIDTH}, {stepperArea, STEPPER_SIZE.width + 2 * STEPPER_ARROW}}}}, {area});

    if (line.picture) {
        frame->addChildWithResize(createCaption(createIcon(line.picture, ICON_SCALE), line.title), {titleArea});
    } else {
        const auto title =
            GUIUtil::createGUIRenderer(" - " + line.title, FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT);
        frame->addChildWithAlign(title, {titleArea}, Border::MIDDLE_LEFT, {20, 0, 0, 0});
    }
    if (!line.explanation.empty()) {
        // The line is captured by value: the array it comes from is local to
        // templateInitializeHandler() and is gone by the time the button is pressed.
        const auto explain = [line] { GUIUtil::createAlertWithBack(line.explanation, line.title); };
        frame->addChildWithResize(createIconButton(createIcon("icons/question", ICON_SCALE), explain), {helpArea});
    }
    frame->addChildWithAlign(line.stepper, {stepperArea}, Border::MIDDLE_CENTER);
}

} // namespace

GameModeResponseBox::GameModeResponseBox(DefaultTemplate* prototype)
    : BaseResponseBox(prototype, GUIDesigner::createCenterGUI(dialogWidth(), DIALOG_HEIGHT, 0, 15)),
      _dummyMode(make<BaseGameMode>("", true)) {
    // The steppers have to survive closing, since currentMode() reads the mode out of the picker
    // at any time.
    disposeOnRemoved = false;
    // The margin gives way before the lines do: a dialog 330 wide gets the full 10, one of 310
    // gets (310 - 300) / 2 = 5, and one of 300 or less gets 0.
    const double side = std::clamp((dialogWidth() - LINE_WIDTH) / 2, 0.0, 10.0);
    getTemplate()->setTitle(GUIUtil::_LOCALE_WORD_GAME_MODE())->setContentResize({side, 10, side, 10});
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_CANCEL()), rightResponse(GUIUtil::_LOCALE_LABEL_SAVE())});
    createSteppers();
    connectSteppers();
    // Selects the stored row straight away, so that currentMode() is right even if the dialog has
    // not been opened yet.
    restoreCurrentMode();
    addEventListener(Event::ADDED_TO_STAGE, this, &GameModeResponseBox::onOpened);
}

// Follows the picker, so during an edit this is the mode on display, not yet the saved one.
BaseGameMode* GameModeResponseBox::currentMode() const {
    return _listMode->storage().object<BaseGameMode>();
}

DrillDownList* GameModeResponseBox::listMode() const {
    return _listMode;
}

void GameModeResponseBox::templateInitializeHandler() {
    using T = Translation;
    const SettingLine lines[] = {
        {"icons/control", T::_LOCALE_LABEL_INTENSITY(), T::_LOCALE_LABEL_INTENSITY_EXPLAIN(), _listInt},
        {"icons/track", T::_LOCALE_LABEL_NO_OF_TRACK(), "", _listTrack},
        {"icons/skull", T::_LOCALE_LABEL_DIFFICULTY(), "", _listDiff},
        {nullptr, T::_LOCALE_LABEL_SPEED(), T::_LOCALE_LABEL_SPEED_EXPLAIN(), _listSpeed},
        {nullptr, T::_LOCALE_LABEL_ACCURACY(), T::_LOCALE_LABEL_ACCURACY_EXPLAIN(), _listAcc},
        {nullptr, T::_LOCALE_LABEL_RANDOMIZE(), T::_LOCALE_LABEL_RANDOMIZE_EXPLAIN(), _listRan},
    };
    // The fixed rows take 32 + 3 * 36 + 3 * 30 = 230 in height; the row without a number is for
    // the mode picker.
    std::vector<LayoutRow> rows = {{32, {{"modeTitle"}}}, {NaN, {{"mode"}}}};
    for (const SettingLine& line : lines) {
        // The translated title doubles as the area name, so the six titles must differ in every
        // language.
        rows.push_back({line.height(), {{line.title}}});
    }
    designer()->buildStructure(rows, {Highlight::CONTENT});

    addChildWithResize(createCaption(createIcon("icons/control", ICON_SCALE), GUIUtil::_LOCALE_WORD_GAME_MODE()),
                       {"modeTitle"});
    getTemplate()->addChildWithAlign(_listMode, {"mode"}, Border::MIDDLE_CENTER);
    for (const SettingLine& line : lines) {
        addLine(getTemplate(), line, line.title);
    }
    addRefreshList(_listMode);
}

// The copy goes into whichever mode the picker shows now, which may differ from the one that was
// open at the start. It has to come before saveSetting(), which would otherwise store the old
// settings.
void GameModeResponseBox::rightButtonTriggerHandler() {
    _modeRecord.setValue(_listMode->selectedIndex());
    copySettings(*_dummyMode, *currentMode());
    currentMode()->saveSetting();
    BaseResponseBox::rightButtonTriggerHandler();
}

// Only the row is put back. Edits stay behind in the scratch mode until the next opening
// overwrites them.
void GameModeResponseBox::leftButtonTriggerHandler() {
    restoreCurrentMode();
    BaseResponseBox::leftButtonTriggerHandler();
}

void GameModeResponseBox::createSteppers() {
    using T = Translation;
    using Mode = BaseGameMode;
    _listMode = createModePicker();
    _listInt = createStepper({{T::_LOCALE_LABEL_AUTO(), Mode::INTENSE_AUTO},
                              {T::_LOCALE_LABEL_LOW(), Mode::INTENSE_FALSE},
                              {T::_LOCALE_LABEL_HIGH(), Mode::INTENSE_TRUE}});
    _listTrack = createStepper({{"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}});
    _listDiff = createStepper({{T::_LOCALE_LABEL_EASY(), Mode::CODE_DIFFICULTY_EASY},
                               {T::_LOCALE_LABEL_NORMAL(), Mode::CODE_DIFFICULTY_NORMAL},
                               {T::_LOCALE_LABEL_HARD(), Mode::CODE_DIFFICULTY_HARD},
                               {T::_LOCALE_LABEL_HELL(), Mode::CODE_DIFFICULTY_HELL},
                               {T::_LOCALE_LABEL_MADNESS(), Mode::CODE_DIFFICULTY_MADNESS},
                               {T::_LOCALE_LABEL_CUSTOM(), Mode::CODE_DIFFICULTY_CUSTOM}});
    _listSpeed = createStepper({{T::_LOCALE_LABEL_SLOW(), Mode::CODE_SPEED_NORMAL},
                                {T::_LOCALE_LABEL_FAST(), Mode::CODE_SPEED_FAST},
                                {T::_LOCALE_LABEL_FASTER(), Mode::CODE_SPEED_FASTER},
                                {T::_LOCALE_LABEL_FASTEST(), Mode::CODE_SPEED_FASTEST}});
    _listAcc = createStepper({{T::_LOCALE_LABEL_FORGIVING(), Mode::CODE_ACCURACY_FORGIVING},
                              {T::_LOCALE_LABEL_TOLERANT(), Mode::CODE_ACCURACY_TOLERANT},
                              {T::_LOCALE_LABEL_PRECISE(), Mode::CODE_ACCURACY_PRECISE},
                              {T::_LOCALE_LABEL_STRICT(), Mode::CODE_ACCURACY_STRICT}});
    _listRan =
        createStepper({{T::_LOCALE_LABEL_OFF(), Mode::RANDOMIZE_OFF}, {T::_LOCALE_LABEL_ON(), Mode::RANDOMIZE_TRACK}});
    _listCom = createStepper({{T::_LOCALE_LABEL_LOW(), Mode::COMPLEXITY_LOW},
                              {T::_LOCALE_LABEL_NORMAL(), Mode::COMPLEXITY_NORMAL},
                              {T::_LOCALE_LABEL_HIGH(), Mode::COMPLEXITY_HIGH}});
    _listOneFinger = createStepper({{T::_LOCALE_LABEL_OFF(), 0}, {T::_LOCALE_LABEL_ON(), 1}});
}

// Each stepper reports to the handler for its own setting, but the four details share one, because
// together they form a single code.
void GameModeResponseBox::connectSteppers() {
    _listMode->onStep = [this] { changeMode(); };
    _listInt->onStep = [this] { changeInt(); };
    _listTrack->onStep = [this] { changeTrack(); };
    _listDiff->onStep = [this] { changeDiff(); };
    _listOneFinger->onStep = [this] { changeOneFinger(); };
    for (Stepper* detail : detailSteppers()) {
        detail->onStep = [this] { changeCustom(); };
    }
}

// Runs each time the dialog reaches the stage. The scratch mode is refilled before changeMode()
// reads it, so that edits from a cancelled visit do not reappear.
void GameModeResponseBox::onOpened() {
    reloadMode();
    restoreCurrentMode();
    changeMode();
    updateLists();
}

void GameModeResponseBox::reloadMode() {
    copySettings(*currentMode(), *_dummyMode);
}

void GameModeResponseBox::restoreCurrentMode() {
    _listMode->showRow(_modeRecord.value().toInt());
}

void GameModeResponseBox::changeMode() {
    // Whether the track count can be changed depends on the selected mode, while the count shown
    // comes from the scratch mode. Edits therefore survive a switch to another mode.
    _listTrack->setIsEnabled(currentMode()->enableTrack());
    _listTrack->matchStorage(_dummyMode->numTrack());
    _listInt->matchStorage(_dummyMode->intenseSetting());
    _listDiff->matchStorage(_dummyMode->codeDifficulty());
    _listOneFinger->matchStorage(_dummyMode->isOneFingerMode());
    refreshMode();
}

void GameModeResponseBox::refreshMode() {
    _listSpeed->matchStorage(_dummyMode->codeSpeed());
    _listAcc->matchStorage(_dummyMode->codeAccuracy());
    _listCom->matchStorage(_dummyMode->codeComplexity());
    _listRan->matchStorage(_dummyMode->codeRandomize());

    // The details can be edited only on the Custom level; on the others they just display what the
    // scratch mode reports. The one-finger setting works the other way round.
    const bool isCustom = _dummyMode->codeDifficulty() == BaseGameMode::CODE_DIFFICULTY_CUSTOM;
    for (Stepper* detail : detailSteppers()) {
        detail->setIsEnabled(isCustom);
    }
    _listOneFinger->setIsEnabled(!isCustom);
}

void GameModeResponseBox::changeInt() {
    _dummyMode->setIntenseSetting(_listInt->storage().toUint());
}

void GameModeResponseBox::changeTrack() {
    _dummyMode->setNumTrack(_listTrack->storage().toUint());
}

void GameModeResponseBox::changeDiff() {
    _dummyMode->setCodeDifficulty(_listDiff->storage().toInt());
    // The details follow the difficulty, so they are shown afresh and enabled or locked for the
    // new level.
    refreshMode();
}

void GameModeResponseBox::changeOneFinger() {
    _dummyMode->setIsOneFingerMode(_listOneFinger->storage().toUint());
    refreshMode();
}

void GameModeResponseBox::changeCustom() {
    // Rebuilt from zero, because OR can add bits but not remove them. If a detail went from 1 to 2
    // beside another's 4, the result is 6; without the reset the old bit would stay and give 7.
    _dummyMode->customDifficulty = 0;
    for (const Stepper* detail : detailSteppers()) {
        _dummyMode->customDifficulty |= detail->storage().toInt();
    }
}

// The complexity stepper belongs here although the dialog never shows it: leaving it out would
// drop its part from the custom code at the next change.
std::array<Stepper*, 4> GameModeResponseBox::detailSteppers() const {
    return {_listSpeed, _listAcc, _listCom, _listRan};
}

} // namespace cadenzo
