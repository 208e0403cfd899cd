/*
 * Drives a navigator with two screens through a change and back, watching which one is active
 * while the hide animation runs.
 */
#include "support/ThemedStage.h"
#include "vantor/display/screens/BaseScreen.h"
#include "vantor/world/BaseScreenNavigator.h"

using namespace support;
using namespace vantor;

namespace {

TEST(ScreenNavigator, TheNextScreenComesOnceTheLeavingOneHasHiddenAndAScreenThatComesBackTakesTaps) {
    startThemedStage();
    const auto navigator = onStage(make<BaseScreenNavigator>());
    const auto first = make<BaseScreen>("first");
    const auto second = make<BaseScreen>("second");
    // The returned 0.4 is how long hiding takes. At 0.3 the first screen must still be active, and
    // at 0.3 + 0.2 = 0.5 the second one.
    first->setHideAnimationFunc([](DisplayObject*) { return 0.4; });
    navigator->addScreen("first", first->navigatorItem());
    navigator->addScreen("second", second->navigatorItem());
    navigator->showScreen("first");
    advanceFrames();

    navigator->showScreen("second");
    advance(0.3);
    EXPECT_EQ(navigator->activeScreenID(), "first");
    advance(0.2);
    EXPECT_EQ(navigator->activeScreenID(), "second");

    // The second screen has no hide animation, so a few frames are enough here.
    navigator->showScreen("first");
    advanceFrames();
    EXPECT_EQ(navigator->activeScreenID(), "first");
    EXPECT_TRUE(first->touchable()) << "the screen that came back takes taps again";
}

} // namespace
