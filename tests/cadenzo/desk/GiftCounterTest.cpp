/*
 * Follows gifts from the moment they are earned to the counter on the song list and to the dialog
 * that opens them. The balance in the player's slot is what links these: shares and chests raise
 * it, the counter shows it and opening a gift lowers it. Earlier runs show that the balance
 * survives a restart.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/components/GeneralView.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/OpenGiftResponseBox.h"
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"
#include "platform/ui/Alert.h"
#include "support/Game.h"
#include "support/SongLists.h"

using namespace support;
using namespace cadenzo;

namespace {

constexpr const char* NO_GIFTS = "There's no gifts left!";

PlayerProxy& player() {
    return *PlayerProxy::CURRENT_PROXY();
}

double gifts() {
    return player().slot()->getGift()->balance();
}

/// The counter on the song list's Info tab, once its number has caught up.
Button* giftCounter() {
    advance(3);
    return find<GeneralView>()->btnGift();
}

/// Bursts the gift dialog that is open, and waits for its energy.
void burstGift() {
    for (int taps = 0; taps < 4; ++taps) {
        tap(Point{180, 320});
    }
    advance(4);
}

TEST(GiftCounter, ShowsTheGiftsAndOpensOneUntilNoneAreLeft) {
    startGame();
    player().addCoin(40);
    // This goes to the separate energy balance, and the coin button is still expected to read 40.
    player().slot()->getEnergy()->purchase(7);
    player().addNewGift();
    player().addNewGift();
    enterSongList();
    EXPECT_EQ(giftCounter()->label(), "2");
    EXPECT_EQ(find<GeneralView>()->btnCoin()->label(), "40");

    for (const char* left : {"1", "0"}) {
        tap(giftCounter());
        ASSERT_TRUE(shows<OpenGiftResponseBox>()) << left;
        burstGift();
        EXPECT_FALSE(shows<OpenGiftResponseBox>());
        EXPECT_EQ(giftCounter()->label(), left);
    }
    // Each of the two gifts must bring at least 30, so the balance is at least 100; the exact
    // amount is left open.
    EXPECT_GE(player().slot()->getCoin()->balance(), 40 + 2 * 30);

    tap(giftCounter());
    EXPECT_FALSE(shows<OpenGiftResponseBox>());
    EXPECT_EQ(find<Alert>()->message(), NO_GIFTS);
}

TEST(GiftCounter, AGiftEarnedByAShareOrInTheLastChestIsThereAtTheNextStart) {
    inEarlierRun([] {
        setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example/");
        startGame();
        make<SharingRewardResponseBox>()->show();
        advanceFrames(2);
        tap("Sure!");
        advance(2);
        ASSERT_EQ(gifts(), 1);
    });
    inEarlierRun([] {
        startGame();
        // Draws of nearly 1 leave the rewards in their order, the gift first: the third chest opened holds it.
        fixRandomDraws(0.9999);
        make<DailyRewardResponseBox>(player().jServer, player().slot()->getGiftRecieveDates())->show();
        advanceFrames(2);
        const auto chests = find<DailyRewardResponseBox>()->chests();
        // The chest with the gift is left for last, so the gift is won by the very tap that ends
        // the day's choices.
        for (const size_t chest : {1, 2, 0}) {
            tap(chests[chest]);
        }
        advance(2);
        ASSERT_EQ(chests[0]->label(), "Gift");
        // One gift is from the share in the run before and one from the chest, so the second run
        // must have loaded the first one's balance.
        ASSERT_EQ(gifts(), 2);
    });
    startGame();
    enterSongList();
    EXPECT_EQ(giftCounter()->label(), "2");
}

} // namespace
