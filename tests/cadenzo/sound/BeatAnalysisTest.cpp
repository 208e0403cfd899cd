/*
 * Feeds hand-made step energies into the beat analysis and checks which steps survive as notes,
 * onsets or beats. Song opens the analysis up: withPeaks, withOnsets and withScores each run the
 * stage before them first, because later passes work on the peak track that earlier ones leave
 * behind. The BeatDetection tests cover the stages and the whole of detectBeats, the FurtherPasses
 * tests call single passes on a prepared track, and the BeatDiagnostics tests check the printed
 * tables and the chart. Time is counted in steps, 42 to the second.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include "platform/display/Quad.h"
#include "support/ThemedStage.h"

#include <numeric>

using namespace cadenzo;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The energy of each step that isn't silent.
using Peaks = std::map<uint32_t, double>;
using Steps = std::vector<uint32_t>;

/// An analysis of a made-up song, open to inspection.
class Song : public BeatAnalysis {
public:
    // The duration ends half a step short of numSteps, so it never falls on a step boundary: 400
    // steps last 399.5 / 42 seconds. The given energies all go into band 0.
    explicit Song(const Peaks& peaks, uint32_t numSteps = 400, bool hasChart = false)
        : BeatAnalysis(2, (numSteps - 0.5) / 42, 42, 1, hasChart) {
        for (const auto& [step, energy] : peaks) {
            addSample({step, step / 42.0, 0, energy});
        }
    }

    using BeatAnalysis::_beats;
    using BeatAnalysis::_filteredReconsiderPeakTrack;

    Song& withPeaks() {
        generatePeakTrack();
        generatePeakTrackStat(8);
        return *this;
    }

    // Neighbours of a maximum have to be silenced before the onsets are generated, since each
    // remaining peak is then traced back to the start of its rise.
    Song& withOnsets() {
        withPeaks().validatePeakTrackWithPeak(2);
        generateFilterPeakTrack(true, 3);
        return *this;
    }

    /// Leaves every onset invalid.
    Song& withScores(int topTier = 5) {
        // The scores rank the gap classes, so the gaps have to be worked out first.
        withOnsets().calculateTrackGap(7, 1);
        calculatePeakTrackScore(topTier);
        return *this;
    }

    // The track can hold null entries, which stepsIn skips but this dereferences, so the step must
    // be one that has an entry.
    SampleData& at(uint32_t step) { return *peakTrack().at(step); }

    // Replaces the outcome of the earlier passes by a chosen set of notes, so that a single pass
    // can be tested without depending on them.
    Song& keepOnly(const Steps& steps) {
        setIsValidInAllBand(false);
        for (const uint32_t step : steps) {
            at(step).setIsValid(true);
        }
        return *this;
    }

    Steps notes() const { return stepsIn(peakTrack(), true); }
    // Validity is ignored here because withScores leaves the onsets invalid, and the filters that
    // choose candidates run in that state.
    Steps candidateSteps() const { return stepsIn(candidates(), false); }

private:
    static Steps stepsIn(const Track& track, bool validOnly) {
        Steps steps;
        for (const SampleData* entry : track) {
            if (entry && (entry->isValid() || !validOnly)) {
                steps.push_back(entry->timeIndex());
            }
        }
        return steps;
    }
};

// Starts at step 10: a count of 3 and a gap of 30 give 10, 40 and 70.
Peaks evenly(uint32_t count, uint32_t gap, double energy = 200) {
    Peaks peaks;
    for (uint32_t i = 0; i < count; ++i) {
        peaks[10 + i * gap] = energy;
    }
    return peaks;
}

// Where both have the same step, the left operand's energy is kept, as merge leaves duplicates
// behind.
Peaks operator+(Peaks a, Peaks b) {
    a.merge(b);
    return a;
}

// Both ends are included: 8 to 13 gives six steps.
Steps range(uint32_t first, uint32_t last) {
    Steps steps(last - first + 1);
    std::iota(steps.begin(), steps.end(), first);
    return steps;
}

/// The beats of a passage as "start+span", with "?" on the reduced ones. Onsets before it make the song long enough.
std::string chartOf(const Peaks& passage, uint32_t numSteps = 1200) {
    std::string chart;
    // The lead-in runs from step 10 to 640, so the limit of 700 below keeps it out of the chart.
    // Its 22 onsets are one more than the number up to which every peak is admitted, which would
    // spoil the passages.
    for (const Beat& beat : Song(evenly(22, 30) + passage, numSteps).detectBeats()) {
        if (beat.startTimeIndex() >= 700) {
            chart += fmt::format("{}+{}{} ", beat.startTimeIndex(), beat.timeIndexSpan(), beat.isReduced() ? "?" : "");
        }
    }
    return chart;
}

TEST(BeatDetection, TheLoudestBandIsTheStepsPeakAndTheLowestAmongEquals) {
    Song song({{5, 50}, {6, 50}});
    // A band value is squared into an energy, so this 8 becomes 64 and beats the 50 in band 0. The
    // 3 at step 7 becomes 9, which is too low for a note.
    song.addBandValue(5, 0, 1, 8);
    song.addSample({6, 0, 1, 50});
    song.addBandValue(7, 0, 0, 3);
    // A step beyond the end of the song is ignored, whereas a second sample for the same step and
    // band throws.
    song.addSample({9999, 0, 0, 50});
    EXPECT_THAT([&] { song.addSample({5, 0, 0, 1}); }, FailsWith("Wrong index. Duplicate sound sample is impossible."));
    song.withPeaks();
    EXPECT_THAT(song.notes(), ElementsAre(5, 6));
    EXPECT_EQ(std::pair(song.at(5).band(), song.at(5).energy()), std::pair(1U, 64.0));
    EXPECT_EQ(song.at(6).band(), 0U);
}

TEST(BeatDetection, AMaximumSilencesItsNeighboursOnly) {
    const auto survivors = [](const Peaks& peaks, uint32_t numSteps = 40) {
        Song song(peaks, numSteps);
        song.withPeaks().validatePeakTrackWithPeak(2);
        return song.notes();
    };
    EXPECT_THAT(survivors({{12, 90}, {13, 90}}), ElementsAre(12));
    // Step 14 is the maximum of its window and silences 12 and 13. Steps 10 and 11 survive
    // although they have louder neighbours, because those are not maxima themselves.
    EXPECT_THAT(survivors({{10, 10}, {11, 20}, {12, 30}, {13, 40}, {14, 50}}), ElementsAre(10, 11, 14));
    EXPECT_THAT(survivors({{2, 10}, {3, 90}}, 4), ElementsAre(2, 3));
    EXPECT_THAT(survivors({{35, 10}, {36, 90}}), ElementsAre(35, 36)) << "the last four steps are never in the middle";
    EXPECT_THAT(survivors({{1, 10}, {3, 90}}), ElementsAre(3)) << "the first window holds steps 1, 2, 3, 4, 2";
    // Step 0 is not in that first window, so it stays even though the louder step 2 is close.
    EXPECT_THAT(survivors({{0, 10}, {2, 90}}), ElementsAre(0, 2));
}

TEST(BeatDetection, APeakMovesBackToWhereItsRiseBegins) {
    Song song({{10, 35}, {11, 40}, {12, 40}, {13, 400}, {30, 29}, {31, 30}, {50, 200}});
    EXPECT_THAT(song.withOnsets().notes(), ElementsAre(11, 31, 50));
    EXPECT_EQ(song.at(11).thresholdTimeIndex(), 13U);
    // The rise from the onset to its peak: 400 at step 13 less 40 at step 11.
    EXPECT_EQ(song.at(11).thresholdDiff(), 360);
    EXPECT_TRUE(song.at(11).isHighEnergy);
    // Each ratio is the energy at the onset over the energy at its peak: 40 / 400 for step 11, and
    // 1 for steps 31 and 50, which start at their peaks.
    EXPECT_DOUBLE_EQ(song.avgRatioHighThresholdDiffEnergy(), (0.1 + 1 + 1) / 3);
}

TEST(BeatDetection, WithTwentyOneOnsetsOrFewerEveryPeakIsAdmitted) {
    for (const uint32_t onsets : {21, 22}) {
        // Step 11 is a faint peak right beside the loud onset at 10, which silences it. It is
        // valid again at the end with 21 onsets, but not with 22.
        Song song(evenly(onsets, 15) + Peaks{{11, 20}});
        song.withOnsets().countNearbySimilarEnergy(false);
        EXPECT_EQ(song.at(11).isValid(), onsets == 21);
    }
}

TEST(BeatDetection, GapsAreClassedUpToThreeSecondsAndScoredByRank) {
    Song song({{10, 200}, {135, 200}, {261, 200}, {271, 200}});
    song.withScores();
    // A class is the gap divided by 7, rounded down, and an onset collects a bit for gaps on both
    // sides. The 125 steps between 10 and 135 fall into class 17, and the 10 between 261 and 271
    // into class 1. The 126 between 135 and 261 are three full seconds and get no class, or 261
    // would have bit 17 too.
    EXPECT_EQ(song.at(10).relativeGapCode, 1U << 17);
    EXPECT_EQ(song.at(135).relativeGapCode, 1U << 17);
    EXPECT_EQ(song.at(261).relativeGapCode, 1U << 1);
    EXPECT_THAT(song.notes(), IsEmpty());

    EXPECT_THAT(song.gapRanks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0));
    EXPECT_EQ(song.at(10).relativeGapScore, 10U);
}

TEST(BeatDetection, ARankAlreadyWrittenIsTakenForAnEqualCount) {
    // Nine onsets in each of classes 6 and 8, in groups too far apart to pair with each other.
    Peaks peaks;
    uint32_t step = 10;
    for (const uint32_t gap : {42, 56}) {
        // Each pair adds two onsets to the class of its gap and the closing triple adds three, 3 *
        // 2 + 3 = 9, because 47 falls into the same class as 42, and 61 into the same as 56.
        // Groups lie more than 126 steps apart, too far for a gap to be classed between them.
        for (int pair = 0; pair < 3; ++pair, step += 250) {
            peaks = peaks + Peaks{{step, 200}, {step + gap, 200}};
        }
        peaks = peaks + Peaks{{step, 200}, {step + gap, 200}, {step + gap + 5, 200}};
        step += 300;
    }
    EXPECT_THAT(Song(peaks, 3000).withScores().gapRanks(),
                ElementsAre(2, 3, 4, 5, 6, 7, 9, 8, 0, 1, 10, 11, 12, 13, 14, 15, 16, 17));
}

TEST(BeatDetection, ChartsOfSmallPassages) {
    // The last three onsets of a song are not thinned, so these three take that place and leave
    // the passage under test to the ordinary rules.
    const Peaks ending{{1000, 200}, {1030, 200}, {1060, 200}};
    const std::string endingChart = "1000+5 1030+5 1060+5 ";
    // In the second case the peak at 806 is traced back to 805, a rise of 200 - 50 = 150, while
    // 800 starts at its peak and rises by 0. So the later onset wins, and is charted at 805.
    const std::tuple<const char*, Peaks, const char*> cases[] = {
        {"of two within six steps the earlier stays", {{800, 200}, {806, 200}}, "800+5 "},
        {"unless the later rises further", {{800, 200}, {805, 50}, {806, 200}}, "805+5 "},
        {"seven steps apart both stay", {{800, 200}, {807, 200}}, "800+5 807+5 "},
        {"a weak onset close behind another is reduced", {{800, 200}, {810, 99}, {820, 200}}, "800+5 810+5? 820+5 "},
        {"one of 100 is not", {{800, 200}, {810, 100}, {820, 200}}, "800+5 810+5 820+5 "},
        {"a silence of 21 steps restores it", {{800, 200}, {810, 30}, {821, 200}}, "800+5 810+5 821+5 "},
        {"unless it is under 30", {{800, 200}, {810, 29.99}, {821, 200}}, "800+5 810+5? 821+5 "},
        {"weak onsets are tested up to 21 steps on", {{800, 200}, {821, 20}, {843, 20}}, "800+5 821+5? 843+5 "},
    };
    for (const auto& [what, passage, chart] : cases) {
        EXPECT_EQ(chartOf(passage + ending), chart + endingChart) << what;
    }
    EXPECT_EQ(chartOf({{800, 200}, {805, 200}}), "800+10 ") << "the last three are not thinned, and run together";
    // Of 808 steps the last six are 802 to 807, which leaves this beat steps 800 and 801, a span
    // of 2.
    EXPECT_EQ(chartOf({{800, 200}}, 808), "800+2 ") << "the last six steps are not entered";
    EXPECT_EQ(chartOf({{790, 200}, {803, 50}}, 808), "790+5 ") << "nor does a reduced onset return there";
    EXPECT_THAT(Song({}).detectBeats(), IsEmpty());
}

TEST(BeatDetection, AnOnsetWithoutADipBeforeItIsReducedWithinTenSteps) {
    // The onset at 800 has a ratio of 40 / 2000 = 0.02, against 1 for an onset that starts at its
    // peak.
    for (const uint32_t gap : {9, 10}) {
        // The first onset rises steeply, which lowers the mean ratio; the second is as loud at its start as at its
        // peak.
        Peaks passage{{800, 40}, {801, 2000}, {800 + gap, 1500}};
        for (uint32_t step = 802; step < 800 + gap; ++step) {
            passage[step] = 20;
        }
        EXPECT_EQ(chartOf(passage), gap == 9 ? "800+5 809+5? " : "800+5 810+5 ");
    }
}

TEST(BeatDetection, ASongIsIntenseAboveAThousandOnsetsInFourMinutes) {
    // 10080 steps are 240 seconds. Exactly 1000 onsets are still not intense.
    EXPECT_FALSE(Song(evenly(1000, 10), 10080).withOnsets().hasManyBeats());
    EXPECT_TRUE(Song(evenly(1001, 10), 10080).withOnsets().hasManyBeats());
}

TEST(FurtherPasses, PeaksAreJudgedByHistoryOrByBlocks) {
    Song history({{0, 10}, {1, 10}, {2, 11}, {3, 13}, {9, 50}});
    history.withPeaks().validatePeakTrack(false, 2, 1.15);
    // Step 3 with 13 is above 1.15 times the mean of the two steps before it (12.075); step 2 with
    // 11 is below that limit (11.5).
    EXPECT_THAT(history.notes(), ElementsAre(0, 3));

    Song window({{20, 90}, {21, 10}});
    window.withPeaks().validatePeakTrack();
    EXPECT_THAT(window.notes(), ElementsAre(20));
    // The mean covers nine steps, and the seven empty ones count as zero: (90 + 10) / 9, about
    // 11.1.
    EXPECT_DOUBLE_EQ(window.overAvgEnergyRatio(), 90 / (100.0 / 9));

    Song blocks({{0, 10}, {2, 10}, {4, 20}, {6, 20}, {13, 5}, {15, 99}}, 17);
    blocks.withPeaks().validatePeakTrackWithFrames(3);
    EXPECT_THAT(blocks.notes(), ElementsAre(4, 13));
}

TEST(FurtherPasses, ThePreciseFilterFoldsFlatOnsetsIntoTheRiseBeforeThem) {
    Song song({{10, 40}, {11, 400}, {20, 500}});
    song.withPeaks().keepOnly({11, 20}).generatePreciseFilterPeakTrack(true);
    EXPECT_THAT(song.notes(), ElementsAre(10));
    EXPECT_EQ(std::pair(song.at(10).thresholdEnergy, song.at(10).thresholdTimeIndex()), std::pair(500.0, 20U));
    // Step 20 has been folded into the onset at 10, so the rise is measured to its energy: 500 -
    // 40.
    EXPECT_EQ(song.at(10).thresholdDiff(), 460);
}

TEST(FurtherPasses, CandidatesAreChosenByTheirGaps) {
    // A steady second, and a stray onset at 60.
    const Peaks peaks = evenly(6, 42) + Peaks{{60, 200}};
    const Steps steady{10, 52, 94, 136, 178, 220};

    Song topTier(peaks);
    topTier.withScores().validateTopTierFilteredPeakTrack(0);
    EXPECT_EQ(topTier.notes(), steady);
    topTier.calculateTrackPattern();
    // The notes left are all 42 steps apart, so there is no second gap and its place reads 0.
    EXPECT_EQ(std::pair(topTier.extractTimeGap(0), topTier.extractTimeGap(1)), std::pair(42U, 0U));

    Song crowd(peaks);
    crowd.withScores(1).validateAllFilterPeakTrack();
    crowd.filterHighIntensePeakTrack(20, 1);
    EXPECT_EQ(crowd.notes(), steady);

    Song blocks(peaks);
    blocks.withScores(1);
    // The pass needs the intensity of each block, so calculateIntensity has to run before it, here
    // with the same block length.
    EXPECT_THROW(blocks.validateFilterPeakTrackWithHighScore(42, 1, 0), Error);
    blocks.calculateIntensity(42);
    blocks.validateFilterPeakTrackWithHighScore(42, 1, 0);
    EXPECT_EQ(blocks.notes(), steady);

    // Of two neighbours, the one with the commoner gaps goes.
    Song close(peaks);
    close.withScores().filterIntensePeakTrack(8);
    EXPECT_THAT(close.candidateSteps(), ElementsAre(10, 60, 94, 136, 178, 220));
    Song rhythm(peaks);
    rhythm.withScores().filterRhythmOfPeakTrack();
    EXPECT_LT(rhythm.candidateSteps().size(), peaks.size());
}

TEST(FurtherPasses, ACalmBlockKeepsItsSteepestRiseOrElseAnOnsetSetAside) {
    Song song({{10, 200}, {20, 50}, {21, 300}, {60, 80}, {110, 200}, {160, 200}}, 200);
    song.withOnsets().keepOnly({10, 110, 160}).calculateIntensity(50);
    song.calculateTrackGap(7, 1);
    song.validateFilterPeakTrackWithHighEnergy(50, 1, 0);
    // In the first 50 steps the onset at 20 rises by 250 to its peak at 21, while 10 starts at its
    // peak and rises by 0. So 20 takes the place of 10, although 10 was the one kept.
    EXPECT_THAT(song.notes(), ElementsAre(20, 110, 160));

    Song aside({{49, 200}, {50, 20}, {51, 10}, {110, 200}, {160, 200}}, 200);
    aside.withOnsets().calculateIntensity(50);
    // The list is filled by hand and out of step order, then sorted before the pass draws on it.
    // Step 51 comes back, not the stronger step 50.
    aside._filteredReconsiderPeakTrack = {&aside.at(51), &aside.at(50)};
    aside.sortReconsiderPeakTrack();
    aside.validateFilterPeakTrackWithHighEnergy(50, 1, 1);
    EXPECT_THAT(aside.notes(), ElementsAre(49, 51, 110, 160));
}

TEST(FurtherPasses, SilencesAreFilledFromCandidatesOrFromThePattern) {
    const Peaks peaks{{10, 200}, {20, 300}, {40, 60}, {70, 100}, {95, 100}, {100, 200}};
    Song latest(peaks);
    latest.withOnsets().keepOnly({10, 100}).validateFirstPeakTrackInEachPark(21);
    // Steps 40 and 70 each come 30 steps after the note before. Steps 20 and 95 are within 21
    // steps of a kept note and stay out.
    EXPECT_THAT(latest.notes(), ElementsAre(10, 40, 70, 100));

    Song strongest(peaks);
    strongest.withOnsets().keepOnly({10, 100}).fillGapWithOriginalSample(21);
    // Step 20 is the loudest between the two notes. It is the only one added, even though 80
    // silent steps remain after it.
    EXPECT_THAT(strongest.notes(), ElementsAre(10, 20, 100));

    Song pattern({{10, 200}, {30, 200}, {72, 200}});
    pattern.withOnsets().fillGapWithTrackPattern(0, 0);
    // The gap of 20 between 10 and 30 is repeated, which puts a note at 50, where the song had no
    // sample.
    EXPECT_THAT(pattern.notes(), ElementsAre(10, 30, 50, 72));
    EXPECT_EQ(pattern.at(50).energy(), 10);
}

TEST(FurtherPasses, NotesAreJoinedOrProlonged) {
    Song near({{10, 90}, {16, 90}, {30, 90}});
    near.withPeaks().dynamicFillGapInNearPeakTrack(2, 20, 10, 7, 1);
    // The notes at 10 and 16 are bridged step by step, while the 14 steps from 16 to 30 stay open.
    Steps joined = range(10, 16);
    joined.push_back(30);
    EXPECT_EQ(near.notes(), joined);

    Song faint({{10, 90}, {16, 9}, {30, 10}});
    faint.withPeaks().fillGapBetweenLowEnergyPeakTrack();
    EXPECT_EQ(faint.notes(), joined);
    EXPECT_EQ(faint.at(12).band(), SampleData::NO_BAND);

    Song held({{7, 40}, {8, 50}, {9, 60}, {10, 200}, {11, 90}, {12, 80}, {13, 70}, {14, 20}, {30, 200}, {31, 90}});
    held.withPeaks().keepOnly({10, 30}).prolongPeakTrack(4, 10, 2);
    // The note at 10 grows two steps back and three on, and stops before the drop to 20 at step
    // 14. The note at 30, with a single step after it, is not prolonged.
    Steps prolonged = range(8, 13);
    prolonged.push_back(30);
    EXPECT_EQ(held.notes(), prolonged);
}

TEST(FurtherPasses, BeatListsAreCombinedNormalisedAndCut) {
    Song song({{10, 100}, {18, 90}, {50, 300}, {58, 100}, {90, 200}});
    song.withPeaks().generatePeakBeats();
    song.refreshPeakBeatProperty(3);
    song.combineAndClearPeakBeats();
    // The beat list is set by hand because detectBeats is not run here, and it has to be there
    // before it can be normalised.
    song._beats = song.getValidPeakBeats();
    song.normalizeBeats();

    std::vector<std::tuple<uint32_t, uint32_t, double>> beats;
    for (const Beat& beat : song.getValidBeats()) {
        beats.emplace_back(beat.startTimeIndex(), beat.numBeats(), beat.normPeakEnergy());
    }
    // Steps 10 and 18, with energies 100 and 90, become one series of two. Steps 50 and 58, with
    // 300 and 100, are not joined, and 58 is gone from the valid beats.
    EXPECT_EQ(beats, (decltype(beats){{10, 2, 0}, {50, 1, 2}, {90, 1, 1}}));
    EXPECT_THAT(BeatAnalysis::calculateEnergySpan(song._beats, 3), ElementsAre(100, 200));
    EXPECT_THAT(BeatAnalysis::calculateEnergySpan(song._beats, 1), IsEmpty());
}

TEST(BeatDiagnostics, FramesAndPeaksArePrinted) {
    Song song({{21, 18.19}, {63, 9}});
    song.addSample({64, 1.6, 1, 5});
    song.withPeaks().setIsValidInBand(1);
    song.generateFrames();
    song.printFrames(SampleFrame::PRINT_ENERGY);
    song.printPeakTracks(21);
    EXPECT_EQ(song.firstTimeElapse(), 0.5);
    // Energies are cut to one decimal, not rounded: 18.19 prints as 18.1, and the sum of 27.19 as
    // 27.1. The 2.021 is 18.19 averaged over a window of nine steps.
    EXPECT_THAT(traces(), ElementsAre("0\t18.1\t0", "1\t9\t0", "2\t27.1\t0", testing::StartsWith("21\t18.19\t2.021")));
}

TEST(BeatDiagnostics, TheChartLightsUpOnANote) {
    startEngine();
    Song song({{10, 200}}, 400, true);
    song.withPeaks();
    const auto colorAfter = [&](double steps) {
        song.advanceTime(steps / 42);
        return as<Quad>(Engine::current()->nativeOverlay()->getChildAt(0))->color();
    };
    // The calls add up: the song stands at step 9.6 after the first, just before the note at 10,
    // and at 10.2 after the second.
    EXPECT_EQ(colorAfter(9.6), 0x000000U);
    EXPECT_EQ(colorAfter(0.6), 0x6600CCU);
}

} // namespace
