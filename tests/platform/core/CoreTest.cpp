/*
 * Checks the base that the rest of the platform stands on: object lifetimes, events, timers,
 * dates, and the conversion of numbers and text. An object whose last Ref goes is not freed at
 * once but when the frame ends or Object::collect runs, so the ownership tests drop a Ref, advance
 * a frame, and then look through a Weak or at the live count. Counter serves as both the object
 * that is owned and the listener that counts its calls. The number and text tests need no frames
 * and compare plain tables.
 */
#include "platform/core/Date.h"
#include "platform/core/IntervalTimer.h"
#include "platform/core/Strings.h"
#include "support/TestEnvironment.h"

#include <malloc.h>

using namespace support;
using testing::ElementsAre;

namespace {

// Owns its child but only points to its parent. The parent is used for bubbling alone, so the two
// do not keep each other alive.
struct Counter : EventDispatcher {
    void count() { ++calls; }
    EventDispatcher* bubbleParent() const override { return parent; }
    int calls = 0;
    Ref<Counter> child;
    Counter* parent = nullptr;
};

TEST(Ownership, WhatLeavesItsOwnerLivesUntilTheFrameEnds) {
    const std::size_t objectsBefore = Object::liveCount();
    auto parent = make<Counter>();
    parent->child = make<Counter>();
    const Weak<Counter> child = parent->child;
    parent = nullptr;
    EXPECT_TRUE(child);
    advanceFrames();
    // The child lost its owner only when the parent was freed, yet it is gone in the same frame,
    // so one collection follows the whole chain.
    EXPECT_FALSE(child);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Ownership, ObjectsThatAreGoneLeaveNoMemoryBehind) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    // Objects let go by earlier code are freed first, so that they do not count in the baseline.
    advanceFrames();
    const double before = heapInUse();
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 1000; ++i) {
            const Ref<Counter> shared = make<Counter>();
            const Weak<Counter> observer = shared;
            // One held by value, as a part of another, that a listener named as its owner until it was removed.
            Counter part;
            shared->addEventListener("ping", &part, &Counter::count);
            shared->removeEventListeners("ping", &part);
        }
        advanceFrames();
    }
    // Spread over that many objects the limit is 5 bytes each, so even a small record left behind
    // by every one would exceed it.
    EXPECT_LT(heapInUse() - before, 1e6) << "two hundred thousand objects came and went";
}

TEST(Ownership, AnObjectTakenBackInTheSameFrameSurvives) {
    // The Ref that make returns dies at the end of this statement, so the object has no owner
    // until the next line takes it. It is still alive then, because nothing is freed before the
    // frame ends.
    Counter* counter = make<Counter>();
    Ref<Counter> owner = counter;
    advanceFrames();
    ASSERT_TRUE(owner);
    // The old Ref lives just long enough for the Weak to be made from it, and then lets the object
    // go.
    const Weak<Counter> observer = std::exchange(owner, nullptr);
    advanceFrames();
    EXPECT_FALSE(observer);
}

TEST(Ownership, AnObjectLetGoTwiceInOneFrameIsFreedOnce) {
    advanceFrames();
    const std::size_t objectsBefore = Object::liveCount();
    Ref<Counter> owner = make<Counter>();
    Counter* counter = owner;
    owner = nullptr;
    // The raw pointer may still be used here, since the object waits for the end of the frame. The
    // next line lets it go a second time, so it has been given up twice before anything is
    // collected.
    owner = counter;
    const Weak<Counter> observer = std::exchange(owner, nullptr);
    advanceFrames();
    EXPECT_FALSE(observer);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Ownership, CallbacksAreDroppedWithTheirOwner) {
    Counter source;
    int calls = 0;
    auto owner = make<Counter>();
    source.addEventListener("ping", owner, [&] { ++calls; });
    const std::function<int(int)> callback = tied(owner, [&](int step) { return calls += step; });
    EXPECT_EQ(callback(10), 10);
    Runtime::current().post(owner, [&] { ++calls; });
    owner = nullptr;
    // Frees the owner now. Without this it would live until the frame ends, and the event below
    // would still reach its listener.
    Object::collect();

    source.dispatchEventWith("ping");
    advanceFrames();
    // With its owner gone, a tied callback runs nothing and returns the default value of its type.
    // The 10 in calls is from the one call made before.
    EXPECT_EQ(callback(10), 0);
    EXPECT_EQ(calls, 10);
}

TEST(Events, ListenersCanChangeDuringADispatch) {
    Counter source, twice, removed, late;
    source.addEventListener("ping", &twice, &Counter::count);
    // The same listener added again is not added twice: two dispatches bring twice to 2, not 4.
    source.addEventListener("ping", &twice, &Counter::count);
    source.addEventListener("ping", &source, [&] {
        // The listener removes itself while it runs, so it acts in the first dispatch only.
        source.removeEventListeners("ping", &source);
        source.removeEventListener("ping", &removed, &Counter::count);
        source.addEventListener("ping", &late, &Counter::count);
    });
    source.addEventListener("ping", &removed, &Counter::count);

    source.dispatchEventWith("ping");
    source.dispatchEventWith("ping");
    // The removed listener was still waiting for its turn in the first dispatch and is skipped.
    // The late one joins too late for that dispatch and hears only the second.
    EXPECT_THAT((std::vector{twice.calls, removed.calls, late.calls}), ElementsAre(2, 0, 1));
}

TEST(Events, BubbleUpToWhereAListenerStopsThem) {
    Counter outer, middle, inner;
    inner.parent = &middle;
    middle.parent = &outer;
    // The rest of the stopping object's own listeners still hear it.
    middle.addEventListener("tap", &middle, [](Event& event) { event.stopPropagation(); });
    for (Counter* each : {&outer, &middle, &inner}) {
        each->addEventListener("tap", each, &Counter::count);
    }

    inner.dispatchEventWith("tap", true);
    // The event climbs from inner to middle, where it is stopped before it gets to outer.
    EXPECT_THAT((std::vector{inner.calls, middle.calls, outer.calls}), ElementsAre(1, 1, 0));
    // Without the second argument the event does not bubble, so only inner counts it.
    inner.dispatchEventWith("tap");
    EXPECT_THAT((std::vector{inner.calls, middle.calls, outer.calls}), ElementsAre(2, 1, 0));
}

TEST(Events, TheFrameGoesOnAfterAListenerThrows) {
    Counter counter;
    Runtime::current().addEventListener(Event::ENTER_FRAME, &counter, [] { throw Error("boom"); });
    Runtime::current().addEventListener(Event::ENTER_FRAME, &counter, &Counter::count);
    Runtime::current().addEventListener(Event::ENTER_FRAME, &counter, [&] { counter.calls += 10; });
    advanceFrames();
    // 1 from the counting listener and 10 from the last one: both ran although the first threw.
    EXPECT_EQ(counter.calls, 11);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("boom"));
}

TEST(IntervalTimer, TicksItsCountAndCompletes) {
    Counter ticks, completions, endlessTicks, endlessCompletions;
    IntervalTimer timer(100, 3);
    IntervalTimer endless(100);
    timer.addEventListener(IntervalTimer::TIMER, &ticks, &Counter::count);
    timer.addEventListener(IntervalTimer::TIMER_COMPLETE, &completions, &Counter::count);
    endless.addEventListener(IntervalTimer::TIMER, &endlessTicks, &Counter::count);
    endless.addEventListener(IntervalTimer::TIMER_COMPLETE, &endlessCompletions, &Counter::count);
    timer.start();
    endless.start();
    // Ticks fall at 100 and 200 ms, and the third is still to come at 250 ms.
    advance(0.25);
    EXPECT_EQ(ticks.calls, 2);
    advance(1);
    EXPECT_EQ(ticks.calls, 3);
    EXPECT_EQ(completions.calls, 1);
    // After 1.25 s in all, a timer without a count has ticked 12 times and never completes.
    EXPECT_EQ(endlessTicks.calls, 12);
    EXPECT_EQ(endlessCompletions.calls, 0);
    EXPECT_TRUE(endless.running());
}

TEST(Date, ReadsTheCalendarOfTheDevicesZone) {
    // POSIX writes the sign the other way round, so EAST-8 lies eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    const Date newYear = Date::fromUtc({.year = 2026, .month = 12, .day = 31, .hours = 20, .minutes = 30});
    const CalendarTime utc = newYear.utc();
    const CalendarTime local = newYear.local();
    EXPECT_THAT((std::vector{utc.year, utc.month, utc.day, utc.hours}), ElementsAre(2026, 12, 31, 20));
    // 20:30 plus eight hours is 4:30 on the next day, which also turns the month and the year.
    // Months count from 1, and weekday 5 is a Friday.
    EXPECT_THAT((std::vector{local.year, local.month, local.day, local.hours, local.weekday}),
                ElementsAre(2027, 1, 1, 4, 5));
    // The offset is UTC minus local time in minutes, so it is negative east of Greenwich.
    EXPECT_EQ(newYear.timezoneOffset(), -8 * 60);
    EXPECT_EQ(Date::fromLocal({.year = 2027, .month = 1, .day = 1, .hours = 4, .minutes = 30}), newYear);
}

TEST(Numbers, IntegersCutTowardZeroAndWrap) {
    // The fraction is cut first, then the rest is taken modulo 2^32: 4294967297.5 becomes 2^32 + 1
    // and so 1, while 2^31 wraps to the lowest value. 1e300 is a multiple of 2^32 and gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {-1.9, -1}, {2147483648.0, INT32_MIN}, {4294967297.5, 1}, {1e300, 0}, {NaN, 0}, {-Infinity, 0}};
    for (const auto& [real, whole] : cases) {
        EXPECT_EQ(toInt32(real), whole) << real;
    }
}

TEST(Numbers, TextsAreShortestAndReadBack) {
    const std::pair<double, const char*> cases[] = {{3, "3"},       {-0.1, "-0.1"},  {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e-7, "1e-7"}, {1e21, "1e+21"}, {-Infinity, "-Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        EXPECT_EQ(textToNumber(text), number);
    }
    // A text has to be a number as a whole. "3 px" is not read as 3, nor "1,5" as 1.
    for (const char* rubbish : {"1,5", "--1", "nan", "3 px", "-"}) {
        EXPECT_TRUE(std::isnan(textToNumber(rubbish))) << rubbish;
    }
}

TEST(Strings, WorkOnCharactersAndSurviveBadBytes) {
    EXPECT_EQ(toUpper("été 歌"), "ÉTÉ 歌");
    EXPECT_EQ(firstCharacters("a歌曲", 2), "a歌");
    // A character cut short gives one replacement for each of its bytes, not one for the whole.
    EXPECT_EQ(toValidUtf8("a\xE6\xAD"), "a\uFFFD\uFFFD");
    // The last code point is still a character, so a tag or a name that holds it is valid as it stands.
    EXPECT_EQ(toValidUtf8("\U0010FFFF"), "\U0010FFFF");
    // These bytes would spell U+110000, one past the last code point, so all four are replaced.
    EXPECT_EQ(toValidUtf8("\xF4\x90\x80\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD");
}

} // namespace
