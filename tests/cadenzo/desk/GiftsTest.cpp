/*
 * Checks how a gift is burst open and how sharing earns one. The gift dialog asks an IVisibleGift
 * for the button to show, which is either a counting toy or the player, whose gift turns into
 * energy. The sharing tests replace or record the browser's page openings and compare them with
 * the gift balance.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/HelpUsResponseBox.h"
#include "cadenzo/desk/responseBoxes/OpenGiftResponseBox.h"
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"
#include "platform/net/Browser.h"
#include "support/Game.h"
#include "vantor/display/GUIUtil.h"

using namespace support;
using namespace cadenzo;

namespace {

// Stands in for the player as the source of the gift and counts the requests, so a test can tell
// when the dialog bursts and that it does so once.
struct Toy : IVisibleGift {
    Ref<Button> getVisibleGift() override {
        ++timesAsked;
        return GUIUtil::createGUIButton(nullptr, "A toy");
    }

    int timesAsked = 0;
};

void tapScreen(int times) {
    for (int taps = 0; taps < times; ++taps) {
        tap(Point{180, 320});
    }
}

double gifts() {
    return PlayerProxy::CURRENT_PROXY()->slot()->getGift()->balance();
}

TEST(GiftDialog, CannotBeLeftUntilTheFourthTapHasBurstIt) {
    startGame();
    const auto toy = make<Toy>();
    make<OpenGiftResponseBox>(toy)->show();
    advanceFrames(2);
    // Two taps are short of the four needed, so Back must do nothing and the toy must not have
    // been asked.
    tapScreen(2);
    tap("Back");
    advance(3);
    EXPECT_EQ(toy->timesAsked, 0);

    // Far more taps than are needed: the surplus must not ask for a second toy.
    tapScreen(10);
    advance(3);
    EXPECT_EQ(toy->timesAsked, 1);
    EXPECT_TRUE(showsText("A toy"));
    tap("Back");
    EXPECT_FALSE(shows<OpenGiftResponseBox>());
}

TEST(GiftDialog, ThePlayersGiftClosesItAndTurnsIntoEnergy) {
    startGame();
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    player->addNewGift();
    make<OpenGiftResponseBox>(player)->show();
    advanceFrames(2);
    tapScreen(4);
    advance(4);
    EXPECT_FALSE(shows<OpenGiftResponseBox>());
    EXPECT_EQ(gifts(), 0);
    EXPECT_TRUE(player->hasCoin(30));
}

struct Sharing : testing::Test {
    Sharing() {
        setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example/");
        startGame();
    }
};

TEST_F(Sharing, ATweetThroughTheBrowserEarnsOneGift) {
    make<SharingRewardResponseBox>()->show();
    advanceFrames(2);
    // The flag is static and would carry over from another test, so the starting state is checked
    // first.
    ASSERT_FALSE(SharingRewardResponseBox::HasShareOnce);
    // The dialog stays open until the first share's success comes in, so both taps share, and both succeed.
    tapTwiceInOneFrame("Sure!");
    advance(2);

    // Both shares opened a page, but only the first success pays, which leaves 2 pages and 1 gift.
    ASSERT_EQ(openedPages().size(), 2U);
    EXPECT_EQ(gifts(), 1);
    EXPECT_TRUE(showsText("Unpack the new gift now!"));
    EXPECT_TRUE(SharingRewardResponseBox::HasShareOnce);
    EXPECT_FALSE(shows<SharingRewardResponseBox>());
}

TEST_F(Sharing, ABrowserThatDoesNotLaunchEarnsNothing) {
    setBrowserOpener([](const std::string&) { return false; });
    make<SharingRewardResponseBox>()->show();
    advanceFrames(2);
    tap("Sure!");
    advanceFrames(2);
    EXPECT_EQ(gifts(), 0);
    EXPECT_TRUE(shows<SharingRewardResponseBox>());
}

TEST_F(Sharing, TheSupportDialogSharesWithoutAReward) {
    make<HelpUsResponseBox>()->show();
    advanceFrames(2);
    tap("Share to Twitter");
    advanceFrames(2);
    EXPECT_THAT(openedPages(), testing::ElementsAre(testing::StartsWith("https://twitter.example/")));
    EXPECT_EQ(gifts(), 0);
}

} // namespace
