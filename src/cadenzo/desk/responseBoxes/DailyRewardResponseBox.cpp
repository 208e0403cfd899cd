/*
 * Lets the player open three of nine chests a day and stores what they held. Rewards are shuffled
 * once, at construction, and a chest's index in `_choices` is also its index in `_rewards` and in
 * the area names. If the day is already taken, `startTeasing` switches the dialog to a mode in
 * which chests only answer with jokes. Otherwise `openChestHandler` counts, animates and saves
 * each choice, and the third one reveals what the remaining chests held.
 */
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "cadenzo/desk/responseBoxes/DayCell.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/util/Shuffle.h"

namespace cadenzo {

namespace {

using Reward = DailyRewardResponseBox::Reward;

constexpr int TOTAL_CHOICE = 3;
constexpr int NUM_DAYS_SHOWN = 5;
// `buildAreas` names exactly this many chests in each row, so the number of rewards must be a
// multiple of it.
constexpr int CHESTS_PER_ROW = 3;
constexpr double DAY_SIZE = 50;
constexpr double CHEST_SIZE = 80;
const Resize CHEST_INSET{5, 5, 5, 5};
/// The blinking square behind an opened chest once the day is done.
constexpr double OPENED_SQUARE = 32;
constexpr double SHAKE_STEP = 0.05;
constexpr const char* CHEST_PICTURE = "icons/treasure";

std::string dayArea(int index) {
    return "day" + std::to_string(index);
}

std::string chestArea(size_t index) {
    return "chest" + std::to_string(index);
}

void showTreasureAlert(const std::string& message, const std::string& title = {}) {
    GUIUtil::createAlert(message, title, GUIUtil::backButtonList(),
                         createIcon(CHEST_PICTURE, DefaultTheme::SCALE_ICON));
}

void revealReward(Button* chest, Reward reward) {
    const bool isGift = reward == Reward::GIFT_1;
    chest->setDefaultIcon(createIcon(isGift ? "icons/gift" : "icons/energy", 0.5));
    // The enumerator's own value is the label, and `saveDailyResult` adds the same value as coins,
    // so the number shown is the number given.
    chest->setLabel(isGift ? Translation::_LOCALE_WORD_GIFT() : std::to_string(reward));
    chest->setHasLabelTextRenderer(true);
    chest->setIconPosition(RelativePosition::Top);
}

} // namespace

// The list of rewards sets the odds. `E_15` appears three times and so lies behind three of the
// nine chests, while the gift lies behind one. The order written here does not matter, because it
// is shuffled below.
DailyRewardResponseBox::DailyRewardResponseBox(ServerTimeJuggler* timeJuggler, LActionDateSlotData* actionSlot,
                                               DefaultTemplate* prototype)
    : BaseDailyResponseBox(timeJuggler, prototype, GUIDesigner::createCenterGUI(300, 420)),
      _actionSlot(actionSlot), _rewards{GIFT_1, E_45, E_30, E_20, E_20, E_15, E_15, E_15, E_0},
      _fakeChestMsg{"Would you choose me again tomorrow?",
                    "Don't dream of it until tomorrow!",
                    "Would I be yours?",
                    "Am I looking hot?",
                    "What's up?",
                    "Try the one next to me!",
                    "Please give 5 stars to my game!"} {
    getTemplate()->setResponseArea({leftResponse(GUIUtil::_LOCALE_LABEL_BACK())});
    Shuffle::toArray(Shuffle::MODERN_APPROACH, _rewards);
    Shuffle::toArray(Shuffle::MODERN_APPROACH, LocaleManager::convertLanguageFromStringArray(_fakeChestMsg));
}

void DailyRewardResponseBox::templateInitializeHandler() {
    buildAreas();
    addDayStrip();
    // This has to be settled before `addChests`, which gives the chests their handler according to
    // `_isTeasing`.
    if (isTaken()) {
        startTeasing();
    } else {
        showMessage(GUIUtil::createGUIRenderer(Translation::_LOCALE_MESSAGE_CHOOSE_REWARDS(),
                                               FontsManager::NORMAL_TEXT_FORMAT));
        startPulse(getTemplate(), _txtMsg, 0.5, 1, "easeIn");
    }
    // Added ahead of the chests, so the glow drawn in this sprite appears behind them.
    addChild(getTemplate()->effectSprite);
    addChests();
}

// Once a first chest is open the dialog refuses to close until the third, and reminds the player
// of the chests left. With none opened, or all three, it closes as usual.
void DailyRewardResponseBox::close() {
    if (_numChoice > 0 && _numChoice < TOTAL_CHOICE) {
        showTreasureAlert(Translation::_LOCALE_MESSAGE_ON_MORE_TREASURES(),
                          Translation::_LOCALE_TITLE_ON_MORE_TREASURES());
    } else {
        BaseDailyResponseBox::close();
    }
}

// Five days of 50 with four gaps of 5 take 270 of the 300 width, and the margins at both ends
// centre them. Each chest row starts at a multiple of three: the second has `chest3` to `chest5`.
void DailyRewardResponseBox::buildAreas() {
    const LayoutCell margin{LayoutCell::SPACE};
    LayoutRow days{DAY_SIZE, {margin}};
    for (int day = 0; day < NUM_DAYS_SHOWN; ++day) {
        days.cells.push_back({dayArea(day), DAY_SIZE});
        days.cells.push_back(day + 1 < NUM_DAYS_SHOWN ? LayoutCell{LayoutCell::SPACE, 5} : margin);
    }
    std::vector<LayoutRow> rows = {days, {NaN}, {30, {{"msg"}}}, {20}};
    for (size_t first = 0; first < _rewards.size(); first += CHESTS_PER_ROW) {
        rows.push_back({CHEST_SIZE,
                        {margin,
                         {chestArea(first), CHEST_SIZE},
                         {chestArea(first + 1), CHEST_SIZE},
                         {chestArea(first + 2), CHEST_SIZE},
                         margin}});
    }
    rows.push_back({NaN});
    designer()->buildStructure(rows, {Highlight::CONTENT});
}

void DailyRewardResponseBox::addDayStrip() {
    const double now = estimateLocalTime();
    // Offsets into the past are negative, so the sign is turned: -2 means two earlier days. The
    // strip then has three cells, for two days ago, yesterday and today. The clamp keeps it to
    // five cells, and to today alone when there is no earlier day.
    const int earlierDays = std::clamp(-_actionSlot->getLongestOffset(now), 0, NUM_DAYS_SHOWN - 1);
    for (int cell = 0; cell <= earlierDays; ++cell) {
        const int daysBack = earlierDays - cell;
        addChildWithResize(make<DayCell>(now, daysBack, isTaken(daysBack)), {dayArea(cell)});
    }
}

void DailyRewardResponseBox::addChests() {
    // Chests are appended in the order of the rewards. This is what lets `openChestHandler` find a
    // reward by the chest's position.
    for (size_t index = 0; index < _rewards.size(); ++index) {
        _choices.push_back(createChoice(!_isTeasing));
        addChildWithResize(_choices.back(), {chestArea(index)}, CHEST_INSET);
    }
}

Ref<Button> DailyRewardResponseBox::createChoice(bool isFunctional) {
    if (!isFunctional) {
        return createIconButton(createIcon(CHEST_PICTURE, 0.9), [this] { fakeChestHandler(); });
    }
    // `currentTarget` is the button that the handler was added to, even when the touch landed on
    // the icon inside it.
    return createIconButton(createIcon(CHEST_PICTURE, 0.9),
                            [this](Event& event) { openChestHandler(as<Button>(event.currentTarget)); });
}

// The message area holds one text at a time, so the previous one is removed before the new one
// takes its place.
void DailyRewardResponseBox::showMessage(TextRenderer* message) {
    if (_txtMsg) {
        _txtMsg->removeFromParent(true);
    }
    _txtMsg = message;
    addCentredText(getTemplate(), message, {"msg"});
}

bool DailyRewardResponseBox::isTaken(int daysBack) const {
    return _actionSlot->getNumActionsWith(estimateLocalTime(), -daysBack) > 0;
}

// Chests made earlier keep their handler. `openChestHandler` therefore checks `_isTeasing` itself,
// and this method can also be called while the dialog is open.
void DailyRewardResponseBox::startTeasing() {
    _isTeasing = true;
    showMessage(createTimeUntilTmr("Come back later!"));
}

void DailyRewardResponseBox::openChestHandler(Button* chest) {
    // The day may have been taken since the dialog opened.
    if (!_isTeasing && _numChoice == 0 && isTaken()) {
        startTeasing();
    }
    if (_isTeasing) {
        fakeChestHandler();
        return;
    }
    if (_numChoice >= TOTAL_CHOICE) {
        return;
    }
    const auto index = std::ranges::find(_choices, chest, &Ref<Button>::get) - _choices.begin();
    // Being untouchable also marks the chest as opened, which `onCompleteAllChoices` relies on to
    // tell it from the rest.
    chest->setTouchable(false);
    // Counted before saving, because `saveDailyResult` recognises the first chest by a count of 1.
    ++_numChoice;
    animateTreasure(chest, _rewards[index]);
    flashAround(chest);
    saveDailyResult(_rewards[index]);
    if (_numChoice == TOTAL_CHOICE) {
        onCompleteAllChoices();
    }
}

// Goes through the whole list before shuffling it again, so no message returns until the others
// have been shown.
void DailyRewardResponseBox::fakeChestHandler() {
    showTreasureAlert(_fakeChestMsg[_fakeChestIndex]);
    if (++_fakeChestIndex == _fakeChestMsg.size()) {
        _fakeChestIndex = 0;
        Shuffle::toArray(Shuffle::MODERN_APPROACH, _fakeChestMsg);
    }
}

// The day must be entered above the branches, since the save made by the branch would otherwise go
// without it. The branch for `E_0` has nothing to add and only saves.
void DailyRewardResponseBox::saveDailyResult(Reward reward) {
    // Only the first chest marks a day: the other two may be opened after midnight.
    if (_numChoice == 1) {
        _actionSlot->addLocalTime(estimateLocalTime(), NUM_DAYS_SHOWN);
    }
    // Each branch saves the profile, so the day and its reward are written together.
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    if (reward == GIFT_1) {
        player->addNewGift();
    } else if (reward == E_0) {
        player->saveSlot();
    } else {
        player->addCoin(reward);
    }
    FacebookAnalytics::track("get daily gift");
}

// Works on a copy of the shared shake steps and adds a fade to the last one, so the list must not
// be empty. The reward replaces the chest picture when the shake has run its time: ten steps of
// 0.05 would take half a second.
void DailyRewardResponseBox::animateTreasure(Button* chest, Reward reward) {
    EffectSteps shake = QueuePropertyJuggler::PROPERTIES_SHAKE;
    shake.back().emplace_back("alpha", 0.0);
    startEffect(getTemplate(), chest->defaultIcon(), SHAKE_STEP, shake)->loop = 1;
    getTemplate()->juggler()->delayCall(chest, SHAKE_STEP * static_cast<double>(shake.size()),
                                        [chest, reward] { revealReward(chest, reward); });
}

void DailyRewardResponseBox::flashAround(Button* chest) {
    const auto spot = QuickAnimateUtils::createSpot(10, 30, 0.3, 0xFFFFFF, getTemplate()->effectSprite);
    QuickAnimateUtils::animateGlow(QuickAnimateUtils::align(spot, chest), 0.5, 40, 40);
    // The screen flash comes a quarter of a second after the glow has started.
    getTemplate()->juggler()->delayCall(this, 0.25, [] { QuickAnimateUtils::flashScreen(nullptr, 0.3, 0.3); });
}

void DailyRewardResponseBox::onCompleteAllChoices() {
    showMessage(GUIUtil::createGUIRenderer(Translation::_LOCALE_MESSAGE_RETENTION(), FontsManager::NORMAL_TEXT_FORMAT));
    _txtMsg->setAlpha(0);
    startEffect(getTemplate(), _txtMsg, 1, {{{"alpha", 1.0}}})->loop = 1;

    // One delay for each of the six chests left unopened. `pop_back` takes a different one each
    // time, so a change to the number of rewards or choices needs a list of matching length. With
    // the fixed 0.25 the chests open between 0.4 and 1.15 seconds from now, in random order.
    std::vector<double> delays = {0.15, 0.3, 0.45, 0.6, 0.75, 0.9};
    Shuffle::toArray(Shuffle::MODERN_APPROACH, delays);
    for (size_t index = 0; index < _choices.size(); ++index) {
        Button* chest = _choices[index];
        // The third chest was made untouchable before this method was called, so it counts as
        // opened too.
        const bool isOpened = !chest->touchable();
        if (isOpened) {
            const Point centre = designer()->getRect({chestArea(index)}).center();
            // The square is centred on the chest's area: with the centre at 150, 200 its corner is
            // at 134, 184.
            const Rectangle square{centre.x - OPENED_SQUARE / 2, centre.y - OPENED_SQUARE / 2, OPENED_SQUARE,
                                   OPENED_SQUARE};
            addPulsingBackdrop(getTemplate(), chest, square, 0.5, 0.5);
            continue;
        }
        // Blocks further choices and dims the chest before its reward is revealed. These rewards
        // are only shown; nothing here saves them.
        chest->setTouchable(false);
        chest->setAlpha(0.3);
        getTemplate()->juggler()->delayCall(this, 0.25 + delays.back(),
                                            [this, chest, index] { animateTreasure(chest, _rewards[index]); });
        delays.pop_back();
    }
}

} // namespace cadenzo
