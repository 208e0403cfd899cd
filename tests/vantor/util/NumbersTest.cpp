/*
 * Pins the number helpers to exact results, and the shuffle to a tolerance. The generator tests
 * compare draws from fresh generators, so equal seeds must give equal sequences. The others feed a
 * moving window, cut up bit fields and write to a scale that treats writing and reading
 * differently.
 */
#include "support/TestEnvironment.h"
#include "vantor/util/BitOperations.h"
#include "vantor/util/Range.h"
#include "vantor/util/Shuffle.h"
#include "vantor/util/Statistic.h"
#include "vantor/util/XORShiftStar32.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

std::vector<uint32_t> firstDraws(uint32_t seed) {
    XORShiftStar32 generator(seed);
    std::vector<uint32_t> draws(5);
    std::ranges::generate(draws, [&] { return generator.randomUint(); });
    return draws;
}

TEST(XORShiftStar32, ASeedGivesTheSameSequenceEverywhere) {
    EXPECT_THAT(firstDraws(1), ElementsAre(2227738421, 406381205, 3587452585, 705697531, 26050725));
    EXPECT_THAT(firstDraws(7958), ElementsAre(2683038227, 4225646647, 1169868794, 3648012430, 2122305236));
    // The factor is 1 / (2^32 - 1), so the largest draw maps to 1 and the bound itself can be
    // returned.
    EXPECT_EQ(XORShiftStar32(1).random(6), 2227738421 * 2.3283064370807974e-10 * 6);
}

TEST(XORShiftStar32, TheClockSeedsItEvenWhenItReadsZero) {
    // Seed 0 stands for the clock, which also reads zero here. A xorshift state of zero would
    // yield nothing but zeros.
    EXPECT_THAT(firstDraws(0), testing::Each(testing::Ne(0U)));
    // The clock's 7.9585 becomes seed 7958: it is multiplied by 1000 and the fraction is dropped.
    support::manualClock().advance(7.9585);
    EXPECT_EQ(firstDraws(0), firstDraws(7958));
    XORShiftStar32 unseeded; // as the game's shared generators are made
    EXPECT_EQ(unseeded.randomUint(), firstDraws(7958).front());
}

TEST(XORShiftStar32, TheLargestDrawReachesItsBoundButIsNoIndex) {
    constexpr uint32_t seedOfLargestDraw = 2101327935;
    EXPECT_EQ(XORShiftStar32(seedOfLargestDraw).random(6), 6);
    EXPECT_EQ(XORShiftStar32(seedOfLargestDraw).randomIndex(6), 5U);
}

TEST(Shuffle, BothApproachesGiveEveryOrderEquallyOften) {
    for (const auto approach : {Shuffle::MODERN_APPROACH, Shuffle::INSIDE_OUT_APPROACH}) {
        std::map<std::vector<int>, int> counts;
        for (int i = 0; i < 6000; ++i) {
            const std::vector<int> original = {1, 2, 3};
            auto target = original;
            auto result = Shuffle::toArray(approach, target);
            const std::vector<int>& shuffled = result.get();
            // The modern approach shuffles the array itself; the other one leaves it alone.
            ASSERT_EQ(&shuffled == &target, approach == Shuffle::MODERN_APPROACH);
            ASSERT_EQ(target, approach == Shuffle::MODERN_APPROACH ? shuffled : original);
            ++counts[shuffled];
        }
        EXPECT_EQ(counts.size(), 6U);
        for (const auto& entry : counts) {
            // Three items have 6 orders, so each is expected 6000 / 6 = 1000 times. The standard
            // deviation is about 29, which makes 90 roughly three of them.
            EXPECT_NEAR(entry.second, 1000, 90);
        }
    }
}

TEST(Statistic, TheVarianceLagsTheWindow) {
    Statistic statistic(2);
    for (const double number : {10, 20, 30}) {
        statistic.addNumber(number);
    }
    // Only the last two numbers count here: (20 + 30) / 2 = 25.
    EXPECT_EQ(statistic.average(), 25);
    EXPECT_EQ(statistic.variance(), 162.5);
    EXPECT_EQ(statistic.stdev(), std::sqrt(162.5));
}

TEST(Statistic, RoundingNeverMakesTheDeviationNaN) {
    for (int peak = 1; peak < 200; ++peak) {
        Statistic statistic(5);
        // Once five small numbers have pushed the peak out of the window, rounding left in running
        // sums could turn the variance slightly negative, and its root would be NaN.
        statistic.addNumber(peak * 1000.1);
        for (int i = 0; i < 20; ++i) {
            statistic.addNumber(0.1);
            ASSERT_GE(statistic.stdev(), 0) << peak;
        }
    }
}

TEST(BitOperations, CountBitsFromOne) {
    // 44 is 101100 in binary, so bits 3 to 5 read 011, which is 3. Clearing bits 3 and 4 leaves
    // 32, and writing 1 there gives 32 + 4 = 36.
    EXPECT_EQ(BitOperations::readBits(44, 3, 3), 3U);
    EXPECT_EQ(BitOperations::readBits(0xFFFFFFFF, 1, 32), 0xFFFFFFFF);
    EXPECT_EQ(BitOperations::cleanBits(44, 3, 2), 32U);
    EXPECT_EQ(BitOperations::setBits(44, 3, 2, 1), 36U);
    // 4 needs three bits and the field has two; below, a field of four bits from bit 30 would run
    // past bit 32.
    EXPECT_THROW(BitOperations::setBits(44, 3, 2, 4), Error);
    EXPECT_THROW(BitOperations::readBits(44, 30, 4), Error);

    EXPECT_EQ(BitOperations::getStartIndex(0), 0U);
    // The result is the place of the lowest set bit: 200 is 11001000, so 4. Zero has no set bit
    // and gives 0.
    EXPECT_EQ(BitOperations::getStartIndex(200), 4U);
    EXPECT_EQ(BitOperations::getStartIndex(128), 8U);
    EXPECT_EQ(BitOperations::getStartIndex(0x80000000), 32U);
    EXPECT_EQ(BitOperations::getSmallestMultipleOf(13, 8), 16U);
    EXPECT_THROW(BitOperations::getSmallestMultipleOf(13, 6), Error);
}

TEST(Scale, ClampsWhatIsWrittenAndSnapsWhatIsRead) {
    Scale stars(2.7, NaN, NaN, 0.5);
    int changes = 0;
    stars.onChangeValueFunc = [&] { ++changes; };
    // The clamped write counts as no change, and reading snaps 2.7 down to 2.5, a multiple of 0.5.
    stars.setValue(12);
    EXPECT_EQ(stars.value(), 2.5);
    EXPECT_EQ(changes, 0);

    stars.setValue(1.3);
    // 1.3 and 1.4 both read as 1, yet each write is reported. The step is 1 / 0.5 = 2 and the
    // ratio 1 / 2.5 = 0.4.
    stars.setValue(1.4);
    EXPECT_EQ(stars.value(), 1);
    EXPECT_EQ(stars.step(), 2);
    EXPECT_EQ(stars.ratio(), 0.4);
    EXPECT_EQ(changes, 2);
}

} // namespace
