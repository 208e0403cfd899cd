/*
 * Follows the start of the app from its first movie to the menu. Splash and Preloader put their
 * movie on a RootClip, so the tests count its children, and world() stays null until loading is
 * over. The last test starts the whole game instead, to see where a turned world puts its corners.
 */
#include "cadenzo/StartUp.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "support/Game.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(StartUp, AMissingSplashIsSkippedAndTheLoadingMovieStaysForTwoSeconds) {
    const auto root = make<RootClip>();
    const auto splash = make<Splash>(root, scratchFolder() / "missing.xml");
    // Just short of the two seconds. The one child must be the loading movie, as there is no
    // splash to show.
    advance(1.9);
    EXPECT_EQ(world(), nullptr);
    EXPECT_EQ(root->numChildren(), 1);

    EXPECT_TRUE(advanceUntil(shows<MainScreen>, 1));
    EXPECT_EQ(root->numChildren(), 0) << "no movie is left over the menu";
}

TEST(StartUp, TheSplashFitsTheScreenAndStandsInItsMiddle) {
    const auto root = make<RootClip>();
    const auto splash = make<Splash>(root, assetPath("movies/splash.xml"));
    ASSERT_TRUE(advanceUntil([&] { return root->numChildren() == 1; }, 1));
    const Rectangle shown = root->getChildAt(0)->getBounds(root->stage());
    const Size screen{root->stage()->stageWidth(), root->stage()->stageHeight()};

    EXPECT_NEAR(shown.x + shown.width / 2, screen.width / 2, 0.5);
    EXPECT_NEAR(shown.y + shown.height / 2, screen.height / 2, 0.5);
    // The larger ratio is 1 when the movie fills the screen one way and does not overflow the
    // other: 640 by 480 on 640 by 960 gives max(1, 0.5).
    EXPECT_NEAR(std::max(shown.width / screen.width, shown.height / screen.height), 1, 1e-6)
        << testing::PrintToString(shown);
}

TEST(StartUp, AnAppThatIsStreamedWaitsForItsLastByte) {
    const auto root = make<RootClip>();
    root->setLoadedFraction(0.5);
    const auto preloader = make<Preloader>(root);
    // Longer than the loading movie's two seconds, so only the absent bytes can still hold the
    // world back.
    advance(3);
    EXPECT_EQ(world(), nullptr);
    EXPECT_EQ(preloader->displayObject()->currentFrame(), preloader->displayObject()->totalFrames() / 2);

    root->setLoadedFraction(1);
    // No time is advanced in between: the last byte itself must bring up the world.
    EXPECT_NE(world(), nullptr);
}

TEST(StartUp, ATurnedWorldHasItsTopAtTheLeftEdge) {
    cadenzo::Test::invertFlag = true;
    startGame();
    const MainScreen* menu = find<MainScreen>();
    const Point topRight = middleOf(menu->btnSetting);
    const Point bottomRight = middleOf(menu->btnAbout);
    // The upright world's top right lands at the left and its bottom right at the right, both near
    // the stage's top: a quarter turn counter-clockwise.
    EXPECT_NEAR(topRight.x, 17, 5);
    EXPECT_NEAR(bottomRight.x, mainStage()->stageWidth() - 17, 5);
    EXPECT_LT(std::max(topRight.y, bottomRight.y), 60);
}

} // namespace
