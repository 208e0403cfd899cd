#pragma once

#include "cadenzo/Prelude.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "cadenzo/sound/beat/units/SampleFrame.h"
#include "cadenzo/sound/beat/units/StatData.h"
#include "platform/tween/Juggler.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace cadenzo {

/// Turns the band energies of one song into beats.
///
/// Samples are added first; then passes run over them, once each, and talk to each other through the samples' flags.
/// The *peak track* holds the loudest sample of each step, and its valid entries are the notes so far. The
/// *candidates* are the onsets: the steps at which the rise to a peak begins. `detectBeats` runs the passes that the
/// game uses; charts on players' disks came from exactly these rules, so their quirks are deliberate.
class BeatAnalysis : public SampleFrame, public IAnimatable {
public:
    /// One position for each step or candidate; null where it is empty.
    using Track = std::vector<SampleData*>;

    BeatAnalysis(uint32_t numBands, double duration, double spectrumPerSecond, double frameDuration = 1,
                 bool hasChart = false, bool isDebug = false);

    double timePerStep() const { return 1 / _spectrumPerSecond; }
    const Track& peakTrack() const { return _peakTracks; }
    const Track& candidates() const { return _filteredPeakTrack; }
    /// The rank of each class of time gap; 0 is the most frequent.
    const std::vector<int>& gapRanks() const { return _peakTrackGap; }

    /// Throws for a second sample of one step and band. All samples must be added before the first pass.
    void addSample(const SampleData& sample) override;
    /// Adds a value of the spectrum as a sample of its energy, if it is loud enough to matter.
    void addBandValue(uint32_t timeIndex, double timeElapse, uint32_t band, double value);

    /// Runs the game's passes in order and gives their beats.
    BeatList detectBeats();
    /// Whether the song has more than 1000 onsets in four minutes: its automatic intensity flag.
    bool hasManyBeats() const;
    /// Releases the memory of the analysis.
    void dispose();

    // From samples to onsets (BeatAnalysisOnsets.cpp).

    /// Keeps the loudest band of each step.
    void generatePeakTrack();
    /// Gives each peak the statistic of the `numFrames` steps around it.
    void generatePeakTrackStat(uint32_t numFrames = 21);
    /// Lets each local maximum invalidate the peaks within `varFrames` steps of it.
    void validatePeakTrackWithPeak(uint32_t varFrames = 2);
    /// Makes candidates of the peaks that stand out of their windows, and moves each back to its onset.
    void generateFilterPeakTrack(bool allowLowEnergy, uint32_t noFrames = 21);
    /// Counts the nearby onsets of similar strength, and admits every peak whose count reaches the mean.
    void countNearbySimilarEnergy(bool testMode, uint32_t varFrames = 21, double varEnergy = 150);

    double avgThresholdEnergy();
    double avgRatioThresholdDiffEnergy();
    double avgRatioHighThresholdDiffEnergy();
    double avgRatioLowThresholdDiffEnergy();
    double avgRatioMidThresholdDiffEnergy();
    double avgHighThresholdDiffEnergy() const { return _high.sumDiff / _high.count; }
    double avgLowThresholdDiffEnergy() const { return _low.sumDiff / _low.count; }
    double avgStartEnergy() const { return _sumStartEnergy / _countThresholdEnergy; }

    // From onsets to notes (BeatAnalysisNotes.cpp).

    /// Sorts the gaps between candidates into classes of `timeGapWidth` steps and ranks the classes by frequency.
    /// Leaves every candidate invalid.
    void calculateTrackGap(uint32_t timeGapWidth = 7, double skipProportion = 0.5, uint32_t maxLoop = 100);
    /// Scores each candidate by its pairs, tenfold in the `topTier` most frequent classes.
    void calculatePeakTrackScore(int topTier = 5);
    /// Of two candidates within `noFrames` steps, keeps the one that rises further.
    void filterNearbyPeakTrackByScore(uint32_t noFrames, uint32_t noFramesOnIntense, uint32_t minFrameToReconsider);
    void validateAllFilterPeakTrack();
    /// Reduces the onsets that closely follow another without a clear attack.
    void filterUnobviousPeakTrack();
    /// Restores the best reduced onset in each silence of `noFrames` steps or more.
    void validateBestPeakTrackInEachPart(uint32_t noFrames, double minEnergy = 30);
    /// Lengthens every note, reduced ones too, to `numFrames` steps.
    void fillGapInNearPeakTrack(uint32_t numFrames = 2);

    // Beats (BeatAnalysisBeats.cpp).

    /// Makes a beat of each run of valid steps.
    void generatePeakBeats();
    void refreshPeakBeatProperty(int peakEnergyDecimal);
    /// Gives `beats` with the valid peak beats appended.
    BeatList getValidPeakBeats(BeatList beats = {}) const;
    /// Drops a short beat that is a faint echo of the one before, or else chains the two into a series.
    void combineAndClearPeakBeats(uint32_t combineTimeIndexSpan = 10, uint32_t clearTimeIndexSpan = 10,
                                  double minEnergyRatio = 0.8);
    void normalizeBeats();
    BeatList getValidBeats(BeatList beats = {}) const;
    /// The peak energies at which the first `numSegment` - 1 equal shares of the beats begin.
    static std::vector<double> calculateEnergySpan(BeatList beats, uint32_t numSegment);

    /// Comparators: negative when `a` comes first. Null comes last.
    static int sortBeatByStartTimeIndex(const Beat* a, const Beat* b);
    static int sortBeatByPeakEnergy(const Beat* a, const Beat* b);
    static int sortBeatByPeakTimeIndex(const Beat* a, const Beat* b);
    static void sortBeats(BeatList& beats, int (*comparator)(const Beat*, const Beat*));

    // Other ways to choose notes, which `detectBeats` does not use (BeatAnalysisFilters.cpp).

    /// Judges each peak by its window, or else against the lowest of the last `numFrame` peaks.
    void validatePeakTrack(bool useStat = true, uint32_t numFrame = 9, double upperPercent = 1.2);
    double overAvgEnergyRatio() const { return _totalValidEnergyRatio / _totalValidSample; }
    double overAvgEnergyCumRatio() const { return _cumValidEnergy / _cumValidAvgEnergy; }
    /// Keeps the strongest peak of a block of `numFrames` steps while the blocks grow louder.
    void validatePeakTrackWithFrames(uint32_t numFrames = 3);
    /// Makes candidates of all peaks, and folds those that rise little into the onset before them.
    void generatePreciseFilterPeakTrack(bool allowLowEnergy, uint32_t noFrames = 21);
    /// Keeps the `maxNumBeats` best scored candidates in any `noFrames` steps.
    void filterHighIntensePeakTrack(uint32_t noFrames, uint32_t maxNumBeats);
    void validateTopTierFilteredPeakTrack(int topTier = 0);
    /// Keeps the candidates that rise furthest in each block of `noFrame` steps. Needs `calculateIntensity`.
    void validateFilterPeakTrackWithHighEnergy(uint32_t noFrame, uint32_t maxValid, uint32_t maxValidOnIntense);
    /// The same for the best scored candidates.
    void validateFilterPeakTrackWithHighScore(uint32_t noFrame, uint32_t maxValid, uint32_t maxValidOnIntense);
    /// Of two neighbouring candidates, removes one by the ranks of their gaps within the second.
    void filterRhythmOfPeakTrack();
    /// The same for neighbours within `numFrames` steps, by the ranks of their whole gaps.
    void filterIntensePeakTrack(uint32_t numFrames = 7);
    /// Counts the strong notes in each block of `noFrames` steps.
    void calculateIntensity(uint32_t noFrames);
    /// Counts the gaps between successive valid candidates by class.
    void calculateTrackPattern();
    /// The length in steps of the `tier`-th most frequent gap, counted from 0; 0 when there is none.
    uint32_t extractTimeGap(uint32_t tier) const;
    void sortReconsiderPeakTrack();

    // Other ways to fill silences, which `detectBeats` does not use either (BeatAnalysisFills.cpp).

    /// Restores the last candidate of each silence of `noFrames` steps or more.
    void validateFirstPeakTrackInEachPark(uint32_t noFrames);
    /// Restores the strongest candidate of each silence longer than `minDiffTimeIndex` steps.
    void fillGapWithOriginalSample(uint32_t minDiffTimeIndex, double minEnergy = 50);
    /// Puts a note in a gap that is about twice as long as the latest ones.
    void fillGapWithTrackPattern(uint32_t timeGap0, uint32_t timeGap1, uint32_t minDiffTimeIndex = 12,
                                 uint32_t maxDiffTimeIndex = 126, uint32_t excludeFramesAtHeadTail = 126);
    /// Joins a note to the one before it, over a reach that depends on how far it stands out.
    void dynamicFillGapInNearPeakTrack(double lowEnergyRatio, uint32_t numFramesLow, double midEnergyRatio,
                                       uint32_t numFramesMid, uint32_t numFramesHigh);
    /// Joins a faint note to the one before it.
    void fillGapBetweenLowEnergyPeakTrack(double energyCeiling = 9, uint32_t maxFrames = 21);
    /// Stretches a note over the sound that it sustains.
    void prolongPeakTrack(uint32_t minFrames, uint32_t maxFrames, uint32_t minPadding, double minEnergyRatio = 0.15);

    // Samples, frames and diagnostics (BeatAnalysisDiagnostics.cpp).

    /// Groups the valid samples into frames of the frame duration.
    void generateFrames(bool validateOnly = true);
    void setIsValidInBand(uint32_t band, bool value = false);
    void setIsValidInAllBand(bool value = false);
    std::vector<SampleData> getValidSamples(std::vector<SampleData> samples = {}) const;
    /// The time of the first valid sample, or NaN.
    double firstTimeElapse() const;
    void printSamples() const;
    void printFrames(std::string_view type = PRINT_NUM_SAMPLES, uint32_t maxIndex = UINT32_MAX,
                     bool validOnly = true) const;
    void printPeakTracks(uint32_t maxTimeIndex = UINT32_MAX) const;
    /// With a chart, blinks a square on the overlay in time with the notes.
    void advanceTime(double time) override;

protected:
    using Comparator = int (*)(const SampleData*, const SampleData*);

    static int sortSampleAscendingByTime(const SampleData* a, const SampleData* b);
    static int sortSampleDescendingByTimeIndex(const SampleData* a, const SampleData* b);
    /// These three put the greatest first, comparing whole numbers.
    static int sortSampleByDiff(const SampleData* a, const SampleData* b);
    static int sortSampleByEnergy(const SampleData* a, const SampleData* b);
    static int sortSampleByScore(const SampleData* a, const SampleData* b);
    /// The greatest energy first, null last.
    static int sortTrack(const SampleData* a, const SampleData* b);
    static void sortSamples(Track& samples, Comparator comparator);

    /// Replaces each valid entry by the onset of its rise.
    void shiftForwardPeakTrack(Track& samples, double minEnergyRatio = 36);
    double lowestPositiveEnergy() const;
    void renderSpectrum();

    /// Candidates that a pass set aside for a second look.
    Track _filteredReconsiderPeakTrack;
    /// The beats of `normalizeBeats` and `getValidBeats`, for a subclass to fill.
    BeatList _beats;

private:
    /// Sums over the onsets that are, or are not, of high energy.
    struct RiseCounters {
        double sumDiff = NaN;
        double sumRatio = NaN;
        double count = NaN;
    };

    static constexpr uint32_t NO_SAMPLE = UINT32_MAX;

    template <class T>
    static int compare(T a, T b) {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    static bool isNote(const SampleData* entry) { return entry != nullptr && entry->isValid(); }
    static int gapBetween(const SampleData* earlier, const SampleData* later) {
        return static_cast<int>(later->timeIndex() - earlier->timeIndex());
    }

    int numSteps() const { return static_cast<int>(_peakTracks.size()); }
    /// The entry of the peak track; null for an empty step or one outside the song.
    SampleData* peakAt(int step) const;
    /// The nearest step with a note before or after `step`; -1 when there is none.
    int noteBefore(int step) const;
    int noteAfter(int step) const;
    /// Makes `step` valid, with a made-up sample of that energy if it is empty.
    SampleData& markStep(int step, const SampleData& cause, double fillerEnergy = 0.75);

    void resetOnsetCounters();
    void countRise(const SampleData& onset, double ratio);
    void confirmMaximum(const Track& window, SampleData& maximum);
    SampleData& findOnset(const SampleData& peak, double floor) const;
    void countSimilarAround(size_t position, uint32_t varFrames, double varEnergy);

    int numGapClasses() const { return static_cast<int>(_peakTrackGap.size()); }
    void countPair(size_t position, int gapClass, bool entersHistogram);
    void rankGapClasses();
    bool isUnobvious(const SampleData& onset);

    void validateBestInEachBlock(uint32_t noFrame, uint32_t maxValid, uint32_t maxValidOnIntense,
                                 const std::function<double(const SampleData&)>& merit, Comparator order);
    bool isIntenseBetween(uint32_t firstStep, uint32_t lastStep) const;
    void filterByGapRank(int maxDistance, int gapPeriod);
    int prolongNote(int step, uint32_t minFrames, uint32_t maxFrames, uint32_t minPadding, double minEnergyRatio);

    uint32_t _numBands;
    double _spectrumPerSecond;
    uint32_t _numTimeIndex;
    double _frameDuration;
    bool _hasChart;

    /// For each step and band, the position of its sample in the sample list.
    std::vector<uint32_t> _tracks;
    Track _peakTracks;
    std::deque<SampleData> _fillers;
    std::vector<std::optional<StatData>> _peakStats;
    Track _filteredPeakTrack;
    /// The reduced onsets.
    Track _filteredReconsiderPeakTrack2;
    BeatList _peakBeats;

    double _sumStartEnergy = NaN;
    double _sumThresholdEnergy = NaN;
    double _sumRatioThresholdDiffEnergy = NaN;
    double _countThresholdEnergy = NaN;
    RiseCounters _high;
    RiseCounters _low;
    // Each of these keeps the first number that its getter worked out.
    double _avgThresholdEnergy = NaN;
    double _avgRatio = NaN;
    double _avgRatioHigh = NaN;
    double _avgRatioLow = NaN;
    double _avgRatioMid = NaN;

    uint32_t _timeGapWidth = 7;
    std::vector<int> _peakTrackGap;
    /// For each candidate and gap class, the number of pairs.
    std::vector<uint32_t> _filteredPeakTrackRelativeGapCodeCounter;

    double _totalValidEnergyRatio = 0;
    double _totalValidSample = 0;
    double _cumValidEnergy = 0;
    double _cumValidAvgEnergy = 0;
    std::deque<double> _historicalEnergy;
    std::vector<int> _intensityPeakTrack;
    uint32_t _intenseGapWidth = 0;
    int _medianIntensityPeakTrack = 0;
    std::map<int, int> _gapCodeProbList;
    std::vector<int> _sortCodeProb;

    std::vector<SampleFrame> _frames;
    double _timeElapse = 0;
    int _frameElapse = 0;
};

} // namespace cadenzo
