/*
 * Runs the visual effects of GfxUtils against a small quad or a screen, moves the clock by set
 * amounts, and reads the state midway and after the end. The fixture starts the engine and holds
 * the quad that the blinks, the shake and the colour tween share. The random colours need no
 * engine and are checked over many draws.
 */
#include "vantor/display/GfxUtils.h"

#include "support/ThemedStage.h"
#include "vantor/display/animation/TweenDummy.h"
#include "vantor/display/screens/BaseScreen.h"

using namespace support;
using namespace vantor;

namespace {

struct Effects : testing::Test {
    Effects() {
        startEngine();
        // Starting below 1 tells an alpha that is restored from one that is merely reset to full.
        object->setAlpha(0.6);
    }

    Ref<Quad> object = make<Quad>(10, 10);
};

TEST_F(Effects, AFlashOverhangsEvenlyLetsTouchesThroughAndRemovesItself) {
    const auto screen = make<BaseScreen>("screen");
    const auto flash = GfxUtils::createFlashQuad(0xFFFFFF, 1.5);
    GfxUtils::flashScreenWith(screen, flash);
    // The stage is 360 by 640, so a factor of 1.5 gives 540 by 960, and half of each surplus, 90
    // and 160, hangs over every side.
    EXPECT_EQ(boxOf(flash), (Rectangle{-90, -160, 540, 960}));
    EXPECT_EQ(flash->alpha(), 0.7);
    EXPECT_EQ(mainStage()->hitTest({180, 320}, true), mainStage());
    advance(0.35);
    EXPECT_EQ(flash->stage(), nullptr);
}

TEST_F(Effects, EveryKindOfBlinkDimsOnTimeAndRestoresTheAlpha) {
    // With the default last argument the second low falls at 1.5 seconds; with false the dimming
    // runs on to about 1.9.
    const std::pair<std::function<void()>, double> blinksAndSecondDimmestMoment[] = {
        {[&] { GfxUtils::flashImage(nullptr, object, 2); }, 1.5},
        {[&] { GfxUtils::flashImage(nullptr, object, 2, false); }, 1.9},
        {[&] { GfxUtils::flashImageWithSingleTween(object, 2); }, 1.5},
        {[&] { GfxUtils::flashImageWithSingleTween(object, 2, false); }, 1.9},
    };
    for (const auto& [blink, moment] : blinksAndSecondDimmestMoment) {
        blink();
        advance(moment);
        EXPECT_NEAR(object->alpha(), 0.25, 0.06);
        advance(0.6);
        EXPECT_EQ(object->alpha(), 0.6);
    }
}

TEST_F(Effects, AShakeEndsWithThePivotAtTheOrigin) {
    // The shake does not return to this pivot of 5 but ends at 0, so an object with a pivot of its
    // own loses it.
    object->setPivotX(5);
    GfxUtils::shakeDisplayObject(nullptr, object, 3, 3, 1.5);
    EXPECT_TRUE(advanceUntil([&] { return object->pivotX() > 7.5; }, 0.25));
    advance(0.4);
    EXPECT_EQ((Point{object->pivotX(), object->pivotY()}), Point{});
}

TEST_F(Effects, AColourTweenLandsOnItsColour) {
    const auto dummy = make<TweenDummy>(object);
    GfxUtils::tweenColor(dummy, 0.2, 0x123456);
    advance(0.3);
    EXPECT_EQ(object->color(), 0x123456u);
}

TEST(RandomColors, StayBetweenTheirBoundsChannelByChannel) {
    for (int draw = 0; draw < 2000; ++draw) {
        // Green runs downwards here, and never reaches the upper colour's 0.
        const std::uint32_t color = GfxUtils::getRandomColor(0x010000, 0x00FF00);
        // The first colour is the upper bound and is itself excluded: red can only be 0 when its
        // bounds are 1 and 0, and blue is 0 at both ends.
        ASSERT_EQ(color & 0xFF00FF, 0u);
        ASSERT_NE(color, 0u);

        const std::uint32_t grey = GfxUtils::getRandomMonoColor(85, 51);
        // A multiple of 0x010101 has three equal channels, as 0x333333 is 51 times it.
        ASSERT_EQ(grey % 0x010101, 0u);
        ASSERT_THAT(grey & 0xFF, testing::AllOf(testing::Ge(51u), testing::Lt(85u)));
    }
}

} // namespace
