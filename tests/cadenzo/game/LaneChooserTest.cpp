#include "cadenzo/game/LaneChooser.h"

#include "support/TestEnvironment.h"

#include <set>

namespace cadenzo {
namespace {

/// The lanes of `count` beats of these strengths in turn, in standard deviations from the average.
std::vector<int> lanesOf(LaneChooser chooser, const std::vector<double>& strengths, std::size_t count) {
    std::vector<int> lanes;
    while (lanes.size() < count) {
        lanes.push_back(chooser.next(100 + 10 * strengths[lanes.size() % strengths.size()], 100, 10));
    }
    return lanes;
}

TEST(LaneChooser, SoftBeatsGoLeftAndStrongOnesRight) {
    const std::vector<double> borders[] = {
        {0}, {-0.5, 0.5}, {-0.6, 0, 0.6}, {-1.25, -0.5, 0.5, 1.25}, {-1, -0.4, 0, 0.4, 1}};
    for (const auto& between : borders) {
        const int numTrack = static_cast<int>(between.size()) + 1;
        for (int lane = 0; lane + 1 < numTrack; ++lane) {
            EXPECT_THAT(lanesOf({numTrack, false}, {between[lane] - 0.01, between[lane]}, 2),
                        testing::ElementsAre(lane, lane + 1))
                << numTrack << " lanes";
        }
    }
}

TEST(LaneChooser, MirrorsTheLastNineOfEveryTwenty) {
    const std::vector<int> expected = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 1, 3, 1, 3, 1, 3, 1, 3, 1, 0, 2};
    EXPECT_EQ(lanesOf({4, false}, {-1, 0.3}, expected.size()), expected);
}

// Worked out by hand, not by this code. The generator seeded with 7958 draws, with the bound 2, 1.249, 1.968, 0.545,
// 1.699, 0.988, 0.530, 0.323, 0.716, 1.073, so the shifts d of a repeated lane run 0, 0, -1, 0, -1, -1, -1, -1, 0.
// The only draw for a third note in a row, the eighth, gives 0 with the bound 2. The same beat over and over goes to
// lane L, and from the twelfth note on to n - 1 - L; a repeat moves it to (L + d + 4) mod n.
TEST(LaneChooser, RepeatsAndThirdNotesInARowFollowTheSeededShifts) {
    struct Case {
        int numTrack;
        double strength;
        std::vector<int> lanes;
    };
    const Case cases[] = {
        // Three lanes: d = 0 moves a repeat right, d = -1 keeps it. The eleventh note is the fourth on lane 2 and
        // goes to lane 0; the twelfth, mirrored onto lane 0, repeats it and moves on.
        {3, 2, {2, 0, 2, 0, 2, 2, 0, 2, 2, 2, 0, 1, 0}},
        // Here the draw for the eleventh note names the lane it would leave, and takes the next one.
        {3, -2, {0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 0}},
        // Four lanes: d = 0 keeps a repeat, d = -1 moves it left, from lane 0 round to lane 3.
        {4, 2, {3, 3, 3, 2, 3, 3, 2, 3, 2, 3, 2, 0, 3}},
        {4, -2, {0, 0, 0, 3, 0, 0, 3, 0, 3, 0, 3, 2, 3}},
        // Five and six lanes: a repeat always moves.
        {5, 2, {4, 3, 4, 3, 4, 2, 4, 3, 4, 2, 4, 0, 3}},
        {6, 2, {5, 3, 5, 3, 5, 2, 5, 3, 5, 2, 5, 0, 3}},
    };
    for (const Case& run : cases) {
        EXPECT_EQ(lanesOf({run.numTrack, false}, {run.strength}, run.lanes.size()), run.lanes)
            << run.numTrack << " lanes, strength " << run.strength;
    }
}

// With random track, a repeat also moves by the drawn offset R. At 1000 ms the clock seeds a generator whose first
// draw is 0.97952 of its bound, so R = n - 1 for every lane count; the first repeat, with d = 0, then goes to
// (n - 1 + n - 1 + 0 + 4) mod n = 2. The counter starts somewhere from 0 to 8, so neither note is mirrored.
TEST(LaneChooser, ARandomTrackShiftsRepeatsByItsOffset) {
    support::manualClock().advance(1);
    ASSERT_EQ(Runtime::current().getTimer(), 1000);
    for (int numTrack = 3; numTrack <= 6; ++numTrack) {
        EXPECT_THAT(lanesOf({numTrack, true}, {2}, 2), testing::ElementsAre(numTrack - 1, 2)) << numTrack << " lanes";
    }
}

TEST(LaneChooser, NeverPutsFourInARowOnOneLane) {
    for (int numTrack = 3; numTrack <= 6; ++numTrack) {
        for (const bool isRandom : {false, true}) {
            const std::vector<int> lanes = lanesOf({numTrack, isRandom}, {2}, 500);
            EXPECT_THAT(lanes, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(numTrack))));
            for (auto run = lanes.begin(); run + 4 <= lanes.end(); ++run) {
                ASSERT_GT(std::set(run, run + 4).size(), 1U) << numTrack << " lanes";
            }
        }
    }
}

TEST(LaneChooser, OnlyRandomTrackVariesFromPlayToPlay) {
    const auto fixed = lanesOf({5, false}, {1, 1, -1}, 200);
    const auto random = lanesOf({5, true}, {1, 1, -1}, 200);
    support::manualClock().advance(12.3);
    EXPECT_EQ(lanesOf({5, false}, {1, 1, -1}, 200), fixed);
    EXPECT_NE(lanesOf({5, true}, {1, 1, -1}, 200), random);
}

} // namespace
} // namespace cadenzo
