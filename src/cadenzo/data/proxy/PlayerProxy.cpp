/*
 * Changes the stored profile and shows it through numbers that lag behind. A change goes to a
 * balance in `slot()` and is then written by `saveSlot()`; the delayed properties made in the
 * constructor follow those balances and feed the texts, bars and counters. Gifts for new levels
 * are granted from the stored experience, while their announcement waits for the shown experience
 * to get there. `init()` has to run to give the shown experience its starting point.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"

#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/BoundViews.h"
#include "cadenzo/data/proxy/LevelTable.h"
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "cadenzo/desk/responseBoxes/OpenGiftResponseBox.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/game/binders/NumericBinder.h"
#include "vantor/game/properties/DelayFactorNumericProperty.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/gameCenter/DefaultGameCenterManager.h"

namespace cadenzo {

namespace {

// Limits the stored energy counter only. The coin balance has no such cap here, and a single gift
// adds more than this to it.
constexpr double MAX_ENERGY = 25;
/// A gift's energy arrives with the spark that flies to the counter.
constexpr double GIFT_FLIGHT_SECONDS = 0.75;

double drawGiftEnergy() {
    constexpr std::pair<double, double> ENERGY_UP_TO_DRAW[] = {{0.1, 30}, {0.5, 45}, {0.8, 60}};
    const double draw = Runtime::current().random();
    for (const auto& [limit, energy] : ENERGY_UP_TO_DRAW) {
        if (draw <= limit) {
            return energy;
        }
    }
    return 75;
}

Ref<NumericProperty> follow(INumericProperty* source, double factor, double snapThreshold) {
    return make<DelayFactorNumericProperty>(source, "value", factor, snapThreshold);
}

Ref<Button> createCounter(IProperty* property, std::string_view icon, double iconScale, const char* skin,
                          const TriggerFunc& onPress = {}) {
    Ref<Button> counter = GUIUtil::createGUIButton(createIcon(icon, iconScale), "0", skin, onPress, onPress != nullptr);
    counter->setPaddingLeft(1);
    TextBinder::createButtonBinder(property, counter);
    return counter;
}

void showGiftAlert(const std::string& message, const std::string& title) {
    GUIUtil::createAlert(message, title, GUIUtil::backButtonList(), createIcon("icons/gift", 0.75));
}

} // namespace

// Made on the first call and kept until the program ends. The constructor already reads the slot,
// so the game centre has to be ready by that first call.
PlayerProxy* PlayerProxy::CURRENT_PROXY() {
    static const Ref<PlayerProxy> profile = make<PlayerProxy>();
    return profile;
}

// Members are initialised in the order of their declaration in the header, so `proLevel`, `proExp`
// and `dummyDelayExp` have to stay declared ahead of `delayExp`, which is built from them.
PlayerProxy::PlayerProxy()
    : proExp(slot()->getExp()->balanceProperty()), dummyDelayExp(follow(proExp, 44, 0.5)),
      delayExp(make<ExperienceProperty>(proExp, dummyDelayExp, proLevel)),
      delayEnergy(follow(slot()->getEnergy()->balanceProperty(), 9, 1)),
      delayCoin(follow(slot()->getCoin()->balanceProperty(), 9, 7)),
      delayGift(follow(slot()->getGift()->balanceProperty(), 9, 1)), jServer(make<ServerTimeJuggler>()) {
    proLevel->setMinimum(0);
    proLevel->prefix = GUIUtil::_LOCALE_WORD_LEVEL() + " ";

    INumericProperty* energy = slot()->getEnergy()->balanceProperty();
    energy->setMaximum(MAX_ENERGY);
    delayEnergy->setSubvalues(0, MAX_ENERGY, MAX_ENERGY);
    delayEnergy->setToStringFunc(NumericProperty::buildDetailValuesToStringFunc(delayEnergy));
    delayCoin->setToStringFunc(NumericProperty::buildRoundUpToStringFunc(delayCoin));
    delayGift->setToStringFunc(NumericProperty::buildRoundUpToStringFunc(delayGift));

    // The same steps that `levelOf` adds up, so that the level on the screen and the gifts granted
    // in `addExperience` change at the same totals: 50, 185, 355 and so on.
    for (int level = 0; level < NUM_LEVELS; ++level) {
        delayExp->addLevel(levelStep(level));
    }
    delayExp->setToStringFunc(NumericProperty::buildPercentageToStringFunc(delayExp));
    delayExp->onNextLevelFunc = [this] { onNextLevel(); };

    for (NumericProperty* number : std::initializer_list<NumericProperty*>{proLevel, dummyDelayExp, delayExp,
                                                                           delayEnergy, delayCoin, delayGift}) {
        registerCycle(number);
    }
}

void PlayerProxy::init() {
    if (isInited()) {
        return;
    }
    CycleJuggler::init();
    LGroupConsumableData* energy = slot()->getEnergy();
    // Brings a stored balance above the cap back to it: 30 loses 5 and becomes 25.
    if (energy->balance() > MAX_ENERGY) {
        energy->consume(energy->balance() - MAX_ENERGY);
    }
    // Hands over the whole stored total, which relies on the level steps added in the constructor.
    delayExp->setLevelAndExp(slot()->getExp()->balance());
}

// Looks the profile up afresh on each call. Although const, it can replace what is stored: a slot
// of another type, or one that lacks a part, gives way to a new profile.
GroupPlayerSlotData* PlayerProxy::slot() const {
    IGameCenter* center = DefaultGameCenterManager::CURRENT_MANAGER();
    if (auto* stored = center->getLocalSlot(SLOT_ID).object<GroupPlayerSlotData>(); stored && stored->isWhole()) {
        return stored;
    }
    // Has to come before the new profile is stored, since both use the same slot ID.
    center->setLocalSlotAside(SLOT_ID);
    const auto fresh = make<GroupPlayerSlotData>(SLOT_ID);
    center->setLocalSlot(SLOT_ID, fresh);
    GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_RECORDS_NOT_LOAD());
    return fresh;
}

void PlayerProxy::saveSlot() const {
    DefaultGameCenterManager::CURRENT_MANAGER()->setLocalSlot(SLOT_ID, slot());
}

// Compares levels by the stored balance, because `proLevel` lags behind it. From 40, a gain of 150
// leads to 190, which is past 50 and 185: level 0 becomes 2 and two gifts are added. At the last
// level no more gifts come this way.
void PlayerProxy::addExperience(double value) {
    LGroupConsumableData* experience = slot()->getExp();
    const int levelBefore = levelOf(experience->balance());
    experience->purchase(value);
    // In the same write, so that the player keeps the gift even if the game is closed before it is announced.
    if (const int levelsGained = levelOf(experience->balance()) - levelBefore; levelsGained > 0) {
        slot()->getGift()->purchase(levelsGained);
    }
    saveSlot();
}

// Only announces. The gift was already added and saved by `addExperience`, so adding one here
// would give it twice.
void PlayerProxy::onNextLevel() {
    guarded([this] { FacebookAnalytics::track("level up", {{"level", proLevel->value()}}); });
    showGiftAlert(Translation::_LOCALE_LABEL_LEVEL_UP() + "\n" + Translation::_LOCALE_LABEL_NEW_GIFT(),
                  GUIUtil::_LOCALE_TITLE_CONGRATULATION());
}

void PlayerProxy::addCoin(double value) {
    slot()->getCoin()->purchase(value);
    saveSlot();
    showGain(value);
}

void PlayerProxy::showGain(double value) const {
    // The button is held weakly and may be gone, hidden or off the stage; the balance has been
    // saved by then, so only the floating text is skipped.
    if (!_btnCoin || !_btnCoin->visible() || !_btnCoin->stage()) {
        return;
    }
    const Ref<TextRenderer> gain =
        GUIUtil::createGUIRenderer("+ " + numberToText(std::abs(value)), FontsManager::NORMAL_TEXT_FORMAT);
    mainStage()->addChild(gain);
    // The pivot depends on the text's size, which is known only once the layout is done.
    gain->validate();
    gain->alignPivot(HAlign::Center, VAlign::Bottom);
    gain->setPosition(_btnCoin->x() + 75, _btnCoin->y() + _btnCoin->height() / 3);
    QuickAnimateUtils::animateMotion(gain, 1, 0, -50, NaN, 0.7);
}

bool PlayerProxy::spendCoin(double value) {
    // `consume` both checks the balance and takes the amount, so callers need no `hasCoin` first.
    const bool isSpent = slot()->getCoin()->consume(value);
    saveSlot();
    return isSpent;
}

void PlayerProxy::addNewGift() {
    slot()->getGift()->purchase(1);
    saveSlot();
}

// Takes nothing itself; the gift is consumed in `getVisibleGift`.
void PlayerProxy::openGiftHandler() {
    if (hasGift()) {
        make<OpenGiftResponseBox>(this)->show();
    } else {
        showGiftAlert(Translation::_LOCALE_LABEL_NO_GIFTS(), GUIUtil::_LOCALE_ALERT_TITLE_ON_ISSUE());
    }
}

// Null is returned whether or not a gift was opened, so the result doesn't tell the two apart.
// Without a registered button the spark is left out, but the energy still arrives.
Ref<Button> PlayerProxy::getVisibleGift() {
    if (!slot()->getGift()->consume(1)) {
        return nullptr;
    }
    if (_btnCoin) {
        const auto spark = QuickAnimateUtils::createSpot(3, 15);
        spark->setPosition(mainStage()->stageWidth() / 2, mainStage()->stageHeight() / 2);
        const Point target = _btnCoin->bounds().center();
        QuickAnimateUtils::animateFocus(spark, target.x, target.y);
    }
    // The amount is drawn now, when the lambda is made, and not when the delay ends. `addCoin`
    // then saves the spent gift together with the energy it gave.
    mainJuggler()->delayCall(this, GIFT_FLIGHT_SECONDS, [this, energy = drawGiftEnergy()] { addCoin(energy); });
    return nullptr;
}

Ref<TextRenderer> PlayerProxy::createTxtLevel(double width, const std::string& style) {
    Ref<TextRenderer> text = createBoundText(proLevel, style);
    text->setWidth(width);
    text->validate();
    text->alignPivot();
    return text;
}

Ref<TextRenderer> PlayerProxy::createTxtExp(const std::string& style) {
    Ref<TextRenderer> text = createBoundText(delayExp, style);
    text->styleNameList().add(FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT);
    return text;
}

Ref<RingBar> PlayerProxy::createExpBar(double size) {
    Ref<RingBar> ring = createRing(size, 0x151026);
    NumericBinder::createOffsetSingleSourceBinder(delayExp, ring);
    return ring;
}

Ref<HorizontalBar> PlayerProxy::createEnergyBar(double width) {
    return createBoundBar(delayEnergy, {width, 3}, 0x08E618, createPatch(0x422C86, 0.8));
}

Ref<Button> PlayerProxy::createTxtEnergy() {
    Ref<Button> counter = createCounter(delayEnergy, "icons/energy", 0.4, DefaultTheme::TRANSPARENT_SKIN);
    counter->setHorizontalAlign(HorizontalAlign::Left);
    counter->setLabelOffsetY(-3);
    return counter;
}

// Shows the balance that `spendCoin` draws on, under the same icon as the counter in
// `createTxtEnergy`, which shows the capped one.
Ref<Button> PlayerProxy::createTxtCoin() {
    return createCounter(delayCoin, "icons/energy", 0.6, DefaultTheme::TRANSPARENT_SKIN);
}

// The handler holds a bare `this`, so the profile must outlive the button; the one from
// `CURRENT_PROXY` does.
Ref<Button> PlayerProxy::createTxtGift() {
    Ref<Button> button =
        createCounter(delayGift, "icons/gift", 0.6, DefaultTheme::INVERT_SKIN, [this] { openGiftHandler(); });
    button->setPaddingLeft(15);
    button->setHorizontalAlign(HorizontalAlign::Center);
    return button;
}

} // namespace cadenzo
