/*
 * Checks tweeners, delayed calls and timelines against shared root clocks, and the easing curves
 * on their own. Most tests create a tweener, render the time root at chosen moments and compare
 * the target's properties; a few let frames drive the clocks instead. Linear easing is used where
 * a value should be easy to work out by hand. The roots outlive a test, so the fixture lets its
 * target go and restores the clock's speed at the end.
 */
#include "platform/tween/Tweener.h"

#include "platform/display/Quad.h"
#include "platform/tween/RootClocks.h"
#include "support/Allocations.h"
#include "support/TestEnvironment.h"

using namespace support;

namespace {

/// Drives the time root by hand.
class Tweeners : public testing::Test {
protected:
    // The tweens live on in the shared time root. Without their target they end silently rather than complete into
    // this fixture.
    ~Tweeners() override {
        quad = nullptr;
        Object::collect();
        // Some tests slow or stop this shared clock, and one that fails halfway would leave it so
        // for the next.
        RootClocks::timeRoot()->timeScale = 1;
    }

    // The time is a point on the clock, not a step: rendering at 7 and then at 8 moves on by one
    // second.
    static void renderAt(double time) { RootClocks::timeRoot()->render(time); }

    // Each tweener made with these options adds one to the shared counter when it completes.
    TweenerOptions linear(double delay = 0) {
        return {.delay = delay, .ease = easing::linear, .onComplete = [this] { ++completions; }};
    }

    Ref<Quad> quad = make<Quad>(10, 10);
    int completions = 0;
};

TEST_F(Tweeners, TakeTheirStartAfterTheDelayAndLandExactly) {
    const auto tweener = Tweener::to(quad, 1, {{"x", 0.3}}, linear(1));
    renderAt(0.5);
    quad->setX(100.3);
    renderAt(1.5);
    // The run lasts from 1 to 2 and starts from the moved place, so halfway it stands at (100.3 +
    // 0.3) / 2 = 50.3.
    EXPECT_DOUBLE_EQ(quad->x(), 50.3);
    renderAt(7);
    // Rendered once more after the end, so that a second completion would be counted.
    renderAt(8);
    EXPECT_EQ(quad->x(), 0.3);
    EXPECT_EQ(completions, 1);

    // Started again, it plays at once, unless it is asked to wait out its delay once more.
    tweener->restart();
    renderAt(8.5);
    EXPECT_DOUBLE_EQ(quad->x(), 50.3);
    // Asked at 8.5, it waits until 9.5 and is halfway at 10.
    tweener->restart(true);
    renderAt(10);
    EXPECT_DOUBLE_EQ(quad->x(), 50.3);
}

TEST_F(Tweeners, ShowGivenStartValuesAtOnceAndEaseOutByDefault) {
    quad->setY(40);
    Tweener::from(quad, 1, {{"y", 0}});
    Tweener::fromTo(quad, 1, {{"x", 10}, {"alpha", 0.5}}, {{"x", 20}});
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(10, 0));
    renderAt(0.5);
    // The default easing has covered three quarters of the way by half time: 10 + 7.5 for x, and
    // 30 of the 40 that y had before.
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(17.5, 30));
    // Alpha is named only among the start values, so it has nowhere to go and keeps its value.
    EXPECT_EQ(quad->alpha(), 0.5);
}

TEST_F(Tweeners, RepeatFromTheFirstStartOrBackAndForth) {
    // One repeat means two runs in all. At 1.25 the first tweener is a quarter into its second
    // run, and the second is a quarter of the way back.
    Tweener::to(quad, 1, {{"x", 100}}, {.ease = easing::linear, .repeat = 1});
    Tweener::to(quad, 1, {{"y", 100}}, {.ease = easing::linear, .repeat = 1, .yoyo = true});
    renderAt(1.25);
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(25, 75));
    renderAt(2.5);
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(100, 0));

    // Out, back and out again: it ends where it was going.
    Tweener::to(quad, 1, {{"alpha", 0}}, {.ease = easing::linear, .repeat = 2, .yoyo = true});
    renderAt(3.75);
    // It began at 2.5, so it went out by 3.5 and has since come back a quarter of the way.
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.25);
    renderAt(9);
    EXPECT_EQ(quad->alpha(), 0);
}

TEST_F(Tweeners, StopAndResumeWhereTheyWere) {
    const auto tweener = Tweener::to(quad, 1, {{"x", 100}}, linear());
    renderAt(0.25);
    tweener->stop();
    renderAt(5);
    EXPECT_FALSE(tweener->isActive());
    tweener->resume();
    // A quarter second was played before the stop and another after it. The time in between does
    // not count.
    renderAt(5.25);
    EXPECT_EQ(quad->x(), 50);
}

TEST_F(Tweeners, ServeAgainWithoutAllocating) {
    const auto tweener = Tweener::to(quad, 1, {{"x", 100}}, linear());
    double now = 0;
    const auto moveOn = [&] {
        renderAt(now += 2);
        tweener->setEndValue("x", quad->x() + 100);
        tweener->invalidate();
        tweener->restart();
    };
    // Two rounds go first, so that memory set up on early use is not counted in the third. The
    // rounds end at 100, 200 and 300.
    moveOn();
    moveOn();
    EXPECT_EQ(allocationsIn(moveOn), 0u);
    EXPECT_EQ(quad->x(), 300);
}

TEST_F(Tweeners, EndSilentlyWithTheirTargetOrOwner) {
    Tweener::to(quad, 1, {{"x", 100}}, linear());
    Tweener::delayedCall(quad, 1, [this] { ++completions; });
    quad = nullptr;
    Object::collect();
    renderAt(2);
    // The delayed call has no target to move, but the quad is its owner, so it ends the same way.
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweeners, RefuseUnknownPropertiesAndOutliveAFailingCallback) {
    EXPECT_THROW(Tweener::to(quad, 1, {{"pitch", 1}}), ArgumentError);
    // The failing call is due before the tweener added after it can finish, and the second render
    // would repeat the error if the call were still there.
    Tweener::delayedCall(quad, 0, [] { throw Error("broken"); });
    Tweener::to(quad, 1, {{"x", 100}}, linear());
    renderAt(1);
    renderAt(2);
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("broken"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweeners, PlayInATimelineThatRestartsFromItsFirstValues) {
    const auto timeline = make<Timeline>();
    // The two play side by side in the first second, with y set halfway through it.
    timeline->appendMultiple({Tweener::to(quad, 1, {{"x", 10}}, linear()), Tweener::set(quad, {{"y", 5}}, 0.5)});
    timeline->append(Tweener::to(quad, 1, {{"x", 30}}, linear(1)));
    // The appended tweener brings its delay: one second for the first group, one of waiting and
    // one of moving.
    EXPECT_EQ(timeline->totalDuration(), 3);
    renderAt(2.5);
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(20, 5));
    renderAt(10);
    EXPECT_FALSE(timeline->isActive());

    timeline->restart();
    // Both values go back at once, before the next render, and to those from before the first
    // tweener ran.
    EXPECT_EQ(Point(quad->x(), quad->y()), Point(0, 0));
    renderAt(12.5);
    EXPECT_EQ(quad->x(), 20);
    // Two tweeners with a counter completed in the first pass. In the second only the first has,
    // as the other is halfway.
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweeners, AppendedTogetherPlaySideBySideAfterWhatIsThere) {
    const auto timeline = make<Timeline>();
    timeline->append(Tweener::to(quad, 1, {{"x", 10}}, linear()));
    timeline->appendMultiple(
        {Tweener::to(quad, 1, {{"y", 10}}, linear()), Tweener::to(quad, 2, {{"alpha", 0}}, linear())});
    EXPECT_EQ(timeline->totalDuration(), 3);
    renderAt(1.5);
    // Both begin at 1, when the first ends. At 1.5 y is halfway through its one second, and alpha
    // a quarter through its two.
    EXPECT_THAT((std::array{quad->x(), quad->y(), quad->alpha()}), testing::ElementsAre(10, 5, 0.75));
}

TEST_F(Tweeners, AppendedToAFinishedTimelineStartNow) {
    const auto timeline = make<Timeline>();
    timeline->append(Tweener::to(quad, 1, {{"x", 10}}));
    renderAt(5);
    timeline->append(Tweener::to(quad, 1, {{"y", 10}}, linear()));
    renderAt(5.5);
    // The timeline's own end was at 1. A tweener placed there would already be finished, with y at
    // 10.
    EXPECT_EQ(quad->y(), 5);
}

TEST_F(Tweeners, MayRestartTheirTimelineFromACallback) {
    const auto timeline = make<Timeline>();
    timeline->append(Tweener::delayedCall(quad, 1, [&] { timeline->restart(); }));
    timeline->append(Tweener::to(quad, 1, {{"x", 10}}, linear()));
    // This one step passes both the call at 1 and the whole tweener after it. Since the call
    // restarts the timeline, the rest of the step must not be played, so x stays at 0.
    renderAt(3);
    EXPECT_TRUE(timeline->isActive());
    EXPECT_EQ(quad->x(), 0);
}

TEST_F(Tweeners, FollowTheFramesUntilTheirRootsAreForgotten) {
    int ticks = 0;
    RootClocks::ticker().addEventListener(RootClocks::TICK, quad, [&] { ++ticks; });
    const auto old = Tweener::to(quad, 1, {{"x", 100}}, linear());
    // With `useFrames` the duration counts frames, so 60 is the length in frames and 30 of them
    // bring y exactly halfway.
    Tweener::to(quad, 60, {{"y", 60}}, {.ease = easing::linear, .useFrames = true});
    advanceFrames(30);
    EXPECT_NEAR(quad->x(), 50, 2);
    EXPECT_DOUBLE_EQ(quad->y(), 30);
    EXPECT_EQ(ticks, 30);

    RootClocks::forgetRoots();
    advance(2);
    EXPECT_NEAR(quad->x(), 50, 2);
    // Restarting brings the tweener back under a clock that runs; until then, time passing did not
    // move it.
    old->restart();
    advance(2);
    EXPECT_EQ(quad->x(), 100);
}

TEST_F(Tweeners, RunSlowerOrStandStillOnASlowedClock) {
    Tweener::to(quad, 1, {{"x", 100}}, linear());
    RootClocks::timeRoot()->timeScale = 0.5;
    // At half speed one second counts as half. The next second counts for nothing, and the last,
    // at full speed, is more than the half that remains.
    advance(1);
    EXPECT_NEAR(quad->x(), 50, 2);
    RootClocks::timeRoot()->timeScale = 0;
    advance(1);
    EXPECT_NEAR(quad->x(), 50, 2);
    RootClocks::timeRoot()->timeScale = 1;
    advance(1);
    EXPECT_EQ(quad->x(), 100);
}

TEST(Easings, EaseOutsSlowDownByTheirPower) {
    // Halfway through, a power-n ease-out has 1 / 2^n of the way left.
    const std::tuple<const char*, Easing, double> cases[] = {{"quadOut", easing::quadOut, 0.75},
                                                             {"cubicOut", easing::cubicOut, 0.875},
                                                             {"quartOut", easing::quartOut, 0.9375}};
    for (const auto& [name, ease, eased] : cases) {
        EXPECT_DOUBLE_EQ(ease(0.5), eased) << name;
    }
}

TEST(Easings, JoinTheirTwoHalvesInTheMiddle) {
    // The plain easings are cubic: 0.5 cubed is 0.125. The joined ones squeeze each half into half
    // the time and way, so easeInOut at 0.25 is half of 0.125, and at 0.75 it is 0.5 plus half of
    // 0.875.
    const std::tuple<const char*, double, double> cases[] = {
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInOut", 0.5, 0.5},
        {"easeInOut", 0.75, 0.9375},
        {"easeOutIn", 0.25, 0.4375},
        {"easeOutIn", 0.75, 0.5625},
        // A back ease-in pulls below the start first; its ease-out overshoots the end before settling.
        {"easeInBack", 0.25, 0.25 * 0.25 * (0.25 - 1.70158 * 0.75)},
        {"easeOutBack", 0.75, 1 - 0.25 * 0.25 * (0.25 - 1.70158 * 0.75)},
    };
    for (const auto& [name, ratio, eased] : cases) {
        EXPECT_DOUBLE_EQ(easing::byName(name)(ratio), eased) << name << " at " << ratio;
    }
}

} // namespace
