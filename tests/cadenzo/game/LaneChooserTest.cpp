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
