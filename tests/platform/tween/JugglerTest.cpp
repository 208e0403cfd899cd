/*
 * Checks tweens and delayed calls by moving a juggler's clock in chosen steps and looking at the
 * target after each. Nothing moves between the calls to `advanceTime`, so the steps add up to the
 * time at which a value is expected. The tests also follow when an entry leaves the juggler: at
 * its end, or once its target or owner is gone.
 */
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "support/TestEnvironment.h"

using namespace support;

namespace {

TEST(JugglerTween, StartsFromWhereItsTargetIsAfterTheDelayAndLandsExactly) {
    for (const char* easing : {"linear", "easeOut", "easeInOutBack", "easeOutElastic", "easeOutInBounce"}) {
        Juggler juggler;
        Quad quad(1, 1);
        const auto tween = make<Tween>(&quad, 1, easing);
        tween->animate("x", 0.3);
        tween->setDelay(1);
        juggler.add(tween);
        juggler.advanceTime(0.9);
        // Moved while the delay still runs. The clock then stands at 1.0001, just past the delay,
        // so a value near 100.1 shows that the start was not taken when the tween was added.
        quad.setX(100.1);
        juggler.advanceTime(0.1001);
        EXPECT_NEAR(quad.x(), 100.1, 0.5) << easing;
        juggler.advanceTime(5);
        // The comparison is exact, so the end value must be set as given: some of these easings
        // overshoot, and adding up start and distance could be off by a rounding error.
        EXPECT_EQ(quad.x(), 0.3) << easing;
        EXPECT_FALSE(juggler.contains(tween));
    }
}

TEST(JugglerTween, RepeatsBackAndForthThenHandsOver) {
    Juggler juggler;
    Quad quad(1, 1);
    const auto tween = make<Tween>(&quad, 1);
    tween->animate("x", 10);
    tween->repeatCount = 2;
    tween->reverse = true;
    tween->nextTween = make<Tween>(&quad, 1);
    int completions = 0;
    tween->onComplete = [&] { ++completions; };
    juggler.add(tween);
    // One second out to 10 and a quarter of the way back make 7.5. The two runs end at 2, which
    // the next step passes.
    juggler.advanceTime(1.25);
    EXPECT_DOUBLE_EQ(quad.x(), 7.5);
    EXPECT_EQ(completions, 0);
    juggler.advanceTime(1);
    EXPECT_EQ(quad.x(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(juggler.contains(tween->nextTween));
}

TEST(JugglerTween, RepeatsForEverWithAPauseBetweenRuns) {
    Juggler juggler;
    Quad quad(1, 1);
    const auto tween = make<Tween>(&quad, 1);
    tween->animate("x", 10);
    tween->repeatCount = 0;
    tween->repeatDelay = 0.5;
    juggler.add(tween);
    std::vector<double> everyQuarterSecond;
    while (everyQuarterSecond.size() < 13) {
        juggler.advanceTime(0.25);
        everyQuarterSecond.push_back(quad.x());
    }
    // A run takes four steps and the pause two, so the pattern repeats after six, and the
    // thirteenth value opens the third run. Quarters are exact in binary, so the values can be
    // compared exactly.
    EXPECT_THAT(everyQuarterSecond, testing::ElementsAre(2.5, 5, 7.5, 10, 10, 10, 2.5, 5, 7.5, 10, 10, 10, 2.5));
    EXPECT_TRUE(juggler.contains(tween));
}

TEST(Juggler, RepeatsACallForEverUntilItsOwnerGoes) {
    Juggler juggler;
    auto owner = make<Quad>(1, 1);
    int calls = 0;
    DelayedCall* call = juggler.delayCall(owner, 0.5, [&] { ++calls; });
    call->repeatCount = 0;
    // One long step passes 0.5, 1 and 1.5 and must make all three calls. The quarter left over
    // counts on, so the fourth comes at 2.
    juggler.advanceTime(1.75);
    EXPECT_EQ(calls, 3);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 4);
    owner = nullptr;
    Object::collect();
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(juggler.contains(call));
}

TEST(Juggler, DropsWhatBelongsToTheDeadAndOutlivesAThrow) {
    Juggler juggler;
    auto quad = make<Quad>(1, 1);
    const auto tween = make<Tween>(quad, 1);
    // Each callback adds a different amount, so the sum tells which ones ran. Only the last may,
    // and only once, although the call before it throws.
    int calls = 0;
    tween->onComplete = [&] { calls += 100; };
    juggler.add(tween);
    juggler.delayCall(quad, 1, [&] { calls += 10; });
    juggler.delayCall(&juggler, 1, [] { throw Error("boom"); });
    juggler.delayCall(&juggler, 1, [&] { ++calls; });
    quad = nullptr;
    Object::collect();

    juggler.advanceTime(2);
    juggler.advanceTime(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(juggler.contains(tween));
    EXPECT_THAT(takeUncaughtErrors(), testing::ElementsAre("boom"));
}

} // namespace
