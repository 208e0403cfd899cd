/*
 * Checks how property effects run on a quad: when they advance, how they loop, wait, step through
 * their properties and change target. The first test lets the engine's frames drive the effect;
 * the others call advanceTime by hand, so their expected values follow from the seconds given. An
 * advanceTime(0) starts an effect before time is measured.
 */
#include "support/ThemedStage.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"
#include "vantor/display/animation/juggler/SwapPropertyJuggler.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

class Effects : public testing::Test {
protected:
    Ref<QueuePropertyJuggler> flash(DisplayObject* target) {
        auto effect = make<QueuePropertyJuggler>(target, 0.5, QueuePropertyJuggler::PROPERTIES_FLASH);
        effect->isFirstValueDefault = true;
        return effect;
    }

    Stage* stage = startEngine();
    Ref<Quad> quad = make<Quad>(10, 10);
};

TEST_F(Effects, RunOnlyOnTheStageAndLiveAsLongAsTheirTarget) {
    // The returned Ref ends with this statement, so the test itself doesn't keep the effect alive.
    const Weak<EffectJuggler> effect = flash(quad);
    advance(0.25);
    EXPECT_EQ(quad->alpha(), 1);
    stage->addChild(quad);
    advance(0.25);
    // 0.25 s of a 0.5 s flash gives about half; the time spent off the stage didn't count.
    const double alpha = quad->alpha();
    EXPECT_NEAR(alpha, 0.5, 0.1);
    quad->removeFromParent();
    advance(0.1);
    EXPECT_EQ(quad->alpha(), alpha);

    stage->addChild(quad);
    quad->dispose();
    quad->removeFromParent();
    quad = nullptr;
    advanceFrames(3);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, RunAsManyCyclesAsTheirLoopCountAndThenSaySo) {
    const auto effect = flash(quad);
    std::string story;
    effect->onStartFunc = [&] { story += '('; };
    effect->onStartLoopFunc = [&] { story += 'o'; };
    effect->onCompleteFunc = [&] { story += ')'; };
    effect->loop = 0;
    effect->advanceTime(1);
    effect->loop = 2;
    EXPECT_EQ(effect->totalDuration(), 1);
    for (int frame = 0; frame < 6; ++frame) {
        effect->advanceTime(0.25);
        story += '.';
    }
    // Each cycle lasts 0.5 s, or two frames of 0.25 s, so two cycles fill four frames and
    // completion is told in the fifth. The earlier second with a loop count of 0 leaves no mark.
    EXPECT_EQ(story, "(o..o..)..");
    EXPECT_EQ(quad->alpha(), 0);

    for (const int endless : {-1, -2}) {
        effect->loop = endless;
        EXPECT_THAT([&] { effect->totalDuration(); }, FailsWith("Animation duration is infinity."));
    }
}

TEST_F(Effects, WaitWhileTheirTestFailsOrThrows) {
    const auto effect = flash(quad);
    effect->advanceTime(0);
    effect->isValidFunc = [](EffectJuggler*) { return false; };
    effect->advanceTime(1);
    effect->isValidFunc = [](EffectJuggler*) -> bool { throw Error("no gift"); };
    effect->advanceTime(1);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_TRUE(traced("no gift"));
}

TEST_F(Effects, StepsRunInTurnWithTheirSpecialKeys) {
    bool hasStarted = false;
    const auto effect = make<QueuePropertyJuggler>(
        quad, 1,
        EffectSteps{{{"scale", 2}}, {}, {{"pivot", 4}, {"delay", 1}, {"onStart", [&] { hasStarted = true; }}}});
    // The first two steps take a second each, the empty one included, so the third's delay runs
    // from 2 s to 3 s. At 2.5 s it hasn't started; at 3.5 s it is halfway, with the pivot at 2 of
    // 4.
    for (const double seconds : {0.0, 1.0, 1.0, 0.5}) {
        effect->advanceTime(seconds);
    }
    EXPECT_FALSE(hasStarted);
    effect->advanceTime(1);
    EXPECT_TRUE(hasStarted);
    EXPECT_THAT((std::array{quad->scaleX(), quad->scaleY(), quad->pivotX(), quad->pivotY()}), ElementsAre(2, 2, 2, 2));
}

TEST_F(Effects, MoveToAnotherTargetAfterTidyingTheOldOne) {
    const auto effect = flash(nullptr);
    EXPECT_THAT([&] { effect->setTarget(quad); },
                FailsWith("Juggler should not turn on auto add when changing target."));
    effect->autoAddToJuggler = false;
    effect->onPurgeFunc = [&] { effect->target()->setAlpha(1); };
    effect->advanceTime(0);
    effect->advanceTime(0.25);
    // The effect has already run for 0.25 s without a target, and the quad takes that halfway
    // value at once.
    effect->setTarget(quad);
    EXPECT_EQ(quad->alpha(), 0.5);

    const auto next = make<Quad>(10, 10);
    // The purge function puts the old target back to 1. The new one is at 0.5 after 0.25 s, so its
    // cycle has begun afresh.
    effect->setTarget(next);
    effect->advanceTime(0);
    effect->advanceTime(0.25);
    EXPECT_EQ(Point(quad->alpha(), next->alpha()), Point(1, 0.5));
}

TEST_F(Effects, AGlowTravelsClockwiseOnReusedTweens) {
    for (int corner = 0; corner < 4; ++corner) {
        quad->setVertexAlpha(corner, corner == 1 ? 0.7 : 0);
    }
    const auto glow = make<SwapPropertyJuggler>(quad, 1);
    glow->advanceTime(0);
    // Counted after the start, so a full round of the glow must leave no extra objects alive.
    const std::size_t objects = Object::liveCount();
    for (const int bright : {3, 2, 0, 1}) {
        glow->advanceTime(1);
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(quad->getVertexAlpha(corner), corner == bright ? 0.7 : 0);
        }
    }
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(Effects, PackedColoursAreTweenedAsPlainNumbers) {
    quad->setVertexColor(0, 0x010000);
    quad->setVertexColor(1, 0x000000);
    const auto swap = make<SwapPropertyJuggler>(quad, 1);
    swap->queueProperties = {"color0", "color1"};
    swap->advanceTime(0);
    swap->advanceTime(0.5);
    // Half of 0x010000 is 0x008000: red spills into green, which blending channel by channel
    // wouldn't do.
    EXPECT_EQ(quad->getVertexColor(0), 0x008000u);
}

} // namespace
