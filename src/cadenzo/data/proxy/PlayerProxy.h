#pragma once

#include "cadenzo/data/slots/GroupPlayerSlotData.h"
#include "cadenzo/desk/responseBoxes/IVisibleGift.h"
#include "platform/ui/Button.h"
#include "vantor/display/animation/juggler/CycleJuggler.h"
#include "vantor/game/properties/ExperienceProperty.h"
#include "vantor/services/time/ServerTimeJuggler.h"

namespace vantor {
class HorizontalBar;
class RingBar;
} // namespace vantor

namespace cadenzo {

/// The player's profile: experience and level, energy and gifts. Every change is saved at once; the numbers on the
/// screen follow, and a level-up is announced, only while a screen keeps the profile on an animation clock.
///
/// The energy that the player sees and spends goes by the name of coin here.
class PlayerProxy : public CycleJuggler, public IVisibleGift {
public:
    static constexpr std::int32_t SLOT_ID = 1;

    /// Needs the game centre. A stored profile that cannot be read is set aside, with an alert, for a new one.
    static PlayerProxy* CURRENT_PROXY();

    PlayerProxy();

    GroupPlayerSlotData* slot() const;
    void saveSlot() const;

    /// Each level that this reaches brings its gift along.
    void addExperience(double value);

    bool hasCoin(double value) const { return slot()->getCoin()->balance() >= value; }
    void addCoin(double value);
    /// False, with nothing taken, when the balance is too low.
    bool spendCoin(double value);
    /// The button that rewards fly to.
    void registerCoin(Button* btnCoin) { _btnCoin = btnCoin; }

    bool hasGift() const { return slot()->getGift()->balance() > 0; }
    void addNewGift();
    /// Opens a gift into energy, which arrives a moment later. There is never a button to show for it.
    Ref<Button> getVisibleGift() override;

    Ref<TextRenderer> createTxtLevel(double width, const std::string& style = {});
    Ref<TextRenderer> createTxtExp(const std::string& style = {});
    Ref<RingBar> createExpBar(double size);
    Ref<HorizontalBar> createEnergyBar(double width);
    Ref<Button> createTxtEnergy();
    Ref<Button> createTxtCoin();
    Ref<Button> createTxtGift();

    void init() override;

    /// 0 until the profile's first update.
    const Ref<NumericProperty> proLevel = make<NumericProperty>();
    const Ref<INumericProperty> proExp;
    /// The running value behind `delayExp`, whose range is the present level's.
    const Ref<NumericProperty> dummyDelayExp;
    const Ref<ExperienceProperty> delayExp;
    const Ref<NumericProperty> delayEnergy;
    const Ref<NumericProperty> delayCoin;
    const Ref<NumericProperty> delayGift;
    /// The network clock, which the daily dialogs take the day from.
    const Ref<ServerTimeJuggler> jServer;

private:
    void openGiftHandler();
    void onNextLevel();
    void showGain(double value) const;

    Weak<Button> _btnCoin;
};

} // namespace cadenzo
