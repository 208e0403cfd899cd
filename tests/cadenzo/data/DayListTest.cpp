/*
 * Checks that action times, given in seconds, are counted by calendar day and not by elapsed spans
 * of 24 hours, and that the list keeps its newest entries up to the limit passed with each one.
 */
#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "support/TestEnvironment.h"

namespace cadenzo {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
constexpr double MIDNIGHT = 20000 * DAY;

TEST(DayList, CountsByCalendarDay) {
    LActionDateSlotData days;
    EXPECT_EQ(days.getLongestOffset(MIDNIGHT), 0);
    for (const double time : {MIDNIGHT - 2 * DAY - HOUR, MIDNIGHT - 1, MIDNIGHT, MIDNIGHT + 23 * HOUR}) {
        days.addLocalTime(time, 5);
    }
    // The time one second before midnight belongs to offset -1, although it is only about ten
    // hours old.
    const double now = MIDNIGHT + 10 * HOUR;
    EXPECT_EQ(days.getNumActionsWith(now, 0), 2U);
    EXPECT_EQ(days.getNumActionsWith(now, -1), 1U);
    EXPECT_EQ(days.getNumActionsWith(now, -2), 0U);
    EXPECT_EQ(days.getLongestOffset(now), -3);
}

TEST(DayList, KeepsOnlyTheNewestEntries) {
    LActionDateSlotData days;
    for (const double time : {1, 2, 3, 4}) {
        days.addLocalTime(time, 3);
    }
    days.removeLastLocalTIme();
    EXPECT_THAT(days._actionLocalTimes, testing::ElementsAre(2, 3));
    days.addLocalTime(5, 0);
    days.removeLastLocalTIme();
    EXPECT_TRUE(days._actionLocalTimes.empty());
}

} // namespace
} // namespace cadenzo
