/*
 * Walks through the main menu, the About screen and its feedback dialog as a player would, and
 * checks what opens, what closes and what stays on the screen. Settings such as page addresses are
 * changed while the game runs, and a loopback server stands in for the feedback script. The last
 * tests need no game: they put a single screen on a themed stage.
 */
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/screens/AboutScreen.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "platform/device/Device.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "support/ThemedStage.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/display/social/FeedbackBox.h"

namespace {

using namespace cadenzo;
using namespace support;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Menu, ANewPlayerCannotReachTheDailyRewardsYet) {
    // With no version from the device, the menu is still expected to show "ver. 1.0.1".
    Device::current().appVersion = "";
    // Reading the welcome is not enough: the rewards open with the introduction that follows the tutorial.
    BaseRecord(BaseFeedContainer::RECORD_FEED, "FirstIntro").setValue(1);
    launchGame();
    PopUpManager::removePopUp(PopUpManager::popUps().at(0));

    tap("Daily\nRewards");

    // The list is complete, so it also shows that the tap opened no dialog over the menu.
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Play", "Daily\nRewards", "ver. 1.0.1"));
    EXPECT_EQ(find<MainScreen>()->btnDailyGift->alpha(), 0.55);
}

TEST(Menu, ItsButtonsOpenTheRewardsTheSettingsAndTheMakersPage) {
    startGame();
    const MainScreen* menu = find<MainScreen>();
    tap(menu->btnLogo);
    EXPECT_TRUE(showsText("NOT SUPPORT")) << "no page is set";
    tap("Back");
    // The address is set after the first tap and without a restart, so the button has to look it
    // up at each tap.
    setDeploymentSetting("SITE_URL", "https://maker.example/");
    tap(menu->btnLogo);
    EXPECT_THAT(openedPages(), ElementsAre("https://maker.example/"));

    tap(menu->btnSetting);
    ASSERT_TRUE(shows<OptionResponseBox>());
    tap("Don't Save");
    tap("Daily\nRewards");
    EXPECT_TRUE(shows<DailyRewardResponseBox>());
}

TEST(Menu, TheMinorButtonsSlideAwayUnlessOneIsUsed) {
    startGame();
    MainScreen* menu = find<MainScreen>();
    menu->autoHideButtons();
    advance(2);
    EXPECT_EQ(menu->btnAbout->alpha(), 0);

    menu->btnHide->dispatchEventWith(Event::TRIGGERED);
    advance(1);
    EXPECT_EQ(menu->btnAbout->alpha(), 1);

    menu->autoHideButtons();
    // The button is used before any frame has run, and that must call off the hiding which has
    // just been asked for.
    menu->btnLove->dispatchEventWith(Event::TRIGGERED);
    advance(2);
    EXPECT_EQ(menu->btnAbout->alpha(), 1);
}

TEST(About, EachTextOpensAgainAndAgainAndReportLeadsToFeedback) {
    startGame();
    tap(find<MainScreen>()->btnAbout);
    advance(2);
    // Credits comes twice in a row to show that a closed text can be opened again.
    for (const char* title : {"EULA", "Credits", "Credits", "Troubleshooting"}) {
        tap(title);
        ASSERT_TRUE(shows<ScrollText>()) << title;
        // A scroll range above 0 means that the text was loaded and is longer than its view.
        EXPECT_GT(find<ScrollText>()->maxVerticalScrollPosition(), 0) << title;
        // The title is compared as a string_view because comparing two plain char pointers would
        // compare addresses and not text.
        tap(title == std::string_view("Troubleshooting") ? "Report" : "Back");
    }
    // The feedback box must be the only pop-up left, so Report has also closed the text it was
    // tapped in.
    EXPECT_THAT(PopUpManager::popUps(), ElementsAre(find<FeedbackBox>()));

    tap("Back");
    // With the pop-ups gone, this is the About screen's own Report button.
    tap("Report");
    EXPECT_TRUE(shows<FeedbackBox>());
}

TEST(About, TheAnswerToAFeedbackShowsOnTheMenuAfterItsDialogHasClosed) {
    LoopbackServer server;
    setDeploymentSetting("SCRIPT_DOMAIN", server.url());
    setDeploymentSetting("SCRIPT_FEEDBACK_ID", "feedback");
    // The path contains the feedback ID set above, so the two have to be changed together.
    server.on("/macros/s/feedback/exec", {});
    startGame();
    const auto sendAndClose = [&] {
        FeedbackBox* box = find<FeedbackBox>();
        tap(find<TextArea>(box));
        typeText("Hello");
        tap(find<TextInput>(box));
        typeText("me");
        // The answer is held back until Back has closed the dialog; otherwise it could arrive
        // while the box is still open and the test would miss its case.
        server.hold();
        tap("Submit");
        tap("Back");
        server.release();
        finishRequests();
        advance(2);
    };
    tap(find<MainScreen>()->btnAbout);
    advance(2);
    tap("Troubleshooting");
    tap("Report");
    sendAndClose();
    EXPECT_TRUE(showsText("Thanks for your feedback!"));
}

TEST(About, AWebBuildOffersTheHomepageInsteadOfLicenceAndHelp) {
    startThemedStage();
    // The last argument selects the web variant, which lists Homepage and leaves out EULA and
    // Troubleshooting.
    onStage(make<AboutScreen>("About", "", nullptr, nullptr, true));
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Homepage", "Credits", "Back", "Report"));
}

TEST(GameScreen, AMuteButtonOnItFollowsTheSetting) {
    startThemedStage();
    const auto screen = onStage(make<GameScreen>("Game"));
    // The button is assigned by hand, and the screen takes over the setting only when it is next
    // drawn, hence the invalidate and the frame below.
    screen->btnMute = make<ToggleButton>();

    SettingManager::CurrentManager()->setIsVolumeMute(true);
    screen->invalidate();
    advanceFrames();

    EXPECT_TRUE(screen->btnMute->isSelected());
}

} // namespace
