/*
 * Checks what the game shows when it runs on a web portal: a sign-in button on the main menu, and
 * a pause menu with a link to the maker's games and controller settings. The web switches are
 * static and are set before the screens are built.
 */
#include "cadenzo/data/Constants.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "platform/ui/ToggleButton.h"
#include "support/Game.h"
#include "support/ThemedStage.h"
#include "vantor/services/gameCenter/KongregateGameCenterManager.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(WebBuild, ThePortalsSignInTakesThePlaceOfTheLogo) {
    startThemedStage();
    Constants::instance = Value::Map{{"isOnWeb", true}};
    make<KongregateGameCenterManager>(nullptr);
    const auto menu = onStage(make<MainScreen>("MainScreen", picture("title")));

    EXPECT_FALSE(isShown(menu->btnLogo));
    // Asserted, not just expected, because the next lines use the button that find() returns.
    ASSERT_TRUE(shows<ToggleButton>());
    // Both limits together put the button's middle in the top left corner.
    EXPECT_LT(middleOf(find<ToggleButton>()).x, 70);
    EXPECT_LT(middleOf(find<ToggleButton>()).y, 40);
}

TEST(WebBuild, ThePauseMenuLeadsToTheMakersGamesAndToTheControllerSetUp) {
    Constants::isWeb = OptionResponseBox::isWeb = true;
    setDeploymentSetting("SITE_URL", "https://maker.example/");
    startGame();
    make<PauseResponseBox>(nullptr)->show();
    advanceFrames(2);

    tap("More Our Games");
    // The page is the site setting with the portfolio path appended, so the setting has to end in
    // a slash.
    EXPECT_THAT(openedPages(), testing::ElementsAre("https://maker.example/portfolio/games/"));
    tap("Settings");
    EXPECT_TRUE(showsText("Game controller"));
    tap("Change");
    // Three fits the pause menu, the settings and the box behind Change, each left open under the
    // next.
    EXPECT_EQ(PopUpManager::popUps().size(), 3U);
    EXPECT_FALSE(showsText("English"));
}

} // namespace
