/*
 * Takes in the samples of one song and runs the game's passes over them in a fixed order to give
 * beats. A table leads from step and band to a position in the sample list. The passes then work
 * on the peak track through the step helpers, for which null is an empty step and -1 means no
 * note. Samples can no longer be added once the peak track exists.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>

namespace cadenzo {

namespace {

/// Band values up to this are background.
constexpr double QUIETEST_BAND_VALUE = 3;
constexpr double STEPS_IN_FOUR_MINUTES = 10080;
constexpr double MANY_ONSETS_IN_FOUR_MINUTES = 1000;

/// Unlike `clear`, this gives the memory back.
template <class... Lists>
void releaseAll(Lists&... lists) {
    (Lists().swap(lists), ...);
}

} // namespace

// The extra step makes room for a sample at the very end: 10 seconds at 42 steps a second give 421
// steps, 0 to 420.
BeatAnalysis::BeatAnalysis(uint32_t numBands, double duration, double spectrumPerSecond, double frameDuration,
                           bool hasChart, bool /*isDebug*/)
    : SampleFrame(numBands), _numBands(numBands), _spectrumPerSecond(spectrumPerSecond),
      _numTimeIndex(toUint32(std::max(duration, 0.0) * spectrumPerSecond) + 1), _frameDuration(frameDuration),
      _hasChart(hasChart), _tracks(size_t{numBands} * _numTimeIndex, NO_SAMPLE) {}

void BeatAnalysis::addSample(const SampleData& sample) {
    if (!_peakTracks.empty()) {
        throw Error("The detection has already begun.");
    }
    SampleFrame::addSample(sample);
    const size_t slot = size_t{_numBands} * sample.timeIndex() + sample.band();
    // A sample past the last step stays in the sample list but gets no place in the table.
    if (slot >= _tracks.size()) {
        return;
    }
    if (_tracks[slot] != NO_SAMPLE) {
        throw Error("Wrong index. Duplicate sound sample is impossible.");
    }
    _tracks[slot] = static_cast<uint32_t>(_samples.size() - 1);
}

void BeatAnalysis::addBandValue(uint32_t timeIndex, double timeElapse, uint32_t band, double value) {
    if (value > QUIETEST_BAND_VALUE) {
        addSample(SampleData(timeIndex, timeElapse, band, value * value));
    }
}

BeatList BeatAnalysis::detectBeats() {
    generatePeakTrack();
    generatePeakTrackStat(toUint32(_spectrumPerSecond / 5));
    validatePeakTrackWithPeak(2);
    generateFilterPeakTrack(true, 3);
    countNearbySimilarEnergy(false);
    calculateTrackGap(7, 1);
    calculatePeakTrackScore(5);
    filterNearbyPeakTrackByScore(6, 6, 999);
    validateAllFilterPeakTrack();
    filterUnobviousPeakTrack();
    validateBestPeakTrackInEachPart(21);
    fillGapInNearPeakTrack(5);
    generatePeakBeats();
    refreshPeakBeatProperty(3);
    return getValidPeakBeats();
}

bool BeatAnalysis::hasManyBeats() const {
    // Scales the limit to the length of the song: 5040 steps allow 500 onsets. The count is NaN
    // until a pass sets it, and the answer is then false.
    return _countThresholdEnergy > _numTimeIndex / STEPS_IN_FOUR_MINUTES * MANY_ONSETS_IN_FOUR_MINUTES;
}

void BeatAnalysis::dispose() {
    // The tracks point to samples and fillers, so all of them go together. The onset count stays,
    // and `hasManyBeats` still answers afterwards.
    releaseAll(_tracks, _peakTracks, _peakStats, _filteredPeakTrack, _filteredReconsiderPeakTrack,
               _filteredReconsiderPeakTrack2, _peakTrackGap, _filteredPeakTrackRelativeGapCodeCounter, _peakBeats,
               _beats, _frames, _historicalEnergy, _intensityPeakTrack, _gapCodeProbList, _sortCodeProb, _fillers,
               _samples);
}

SampleData* BeatAnalysis::peakAt(int step) const {
    return step >= 0 && step < numSteps() ? _peakTracks[step] : nullptr;
}

int BeatAnalysis::noteBefore(int step) const {
    // Moves before it tests, so a note at `step` itself is not found, and `numSteps()` finds the
    // last note.
    do {
        --step;
    } while (step >= 0 && !isNote(peakAt(step)));
    return std::max(step, -1);
}

int BeatAnalysis::noteAfter(int step) const {
    // Starting from -1 finds the first note, so a loop must stop at a result of -1 or it would
    // begin again.
    do {
        ++step;
    } while (step < numSteps() && !isNote(peakAt(step)));
    return step < numSteps() ? step : -1;
}

SampleData& BeatAnalysis::markStep(int step, const SampleData& cause, double fillerEnergy) {
    SampleData*& entry = _peakTracks.at(step);
    // A sample already there keeps its own energy. A made-up one takes its time from `cause`, and
    // needs a statistic because passes such as `dynamicFillGapInNearPeakTrack` read one for each
    // note.
    if (entry == nullptr) {
        entry =
            &_fillers.emplace_back(step, cause.timeElapse(), SampleData::NO_BAND, fillerEnergy, cause.thresholdEnergy);
        _peakStats[step].emplace(1);
    }
    entry->setIsValid(true);
    return *entry;
}

int BeatAnalysis::sortSampleAscendingByTime(const SampleData* a, const SampleData* b) {
    return compare(a->timeIndex(), b->timeIndex());
}

int BeatAnalysis::sortSampleDescendingByTimeIndex(const SampleData* a, const SampleData* b) {
    return sortSampleAscendingByTime(b, a);
}

int BeatAnalysis::sortSampleByDiff(const SampleData* a, const SampleData* b) {
    return compare(toUint32(b->thresholdDiff()), toUint32(a->thresholdDiff()));
}

int BeatAnalysis::sortSampleByEnergy(const SampleData* a, const SampleData* b) {
    return compare(toUint32(b->thresholdEnergy), toUint32(a->thresholdEnergy));
}

int BeatAnalysis::sortSampleByScore(const SampleData* a, const SampleData* b) {
    return compare(b->relativeGapScore, a->relativeGapScore);
}

int BeatAnalysis::sortTrack(const SampleData* a, const SampleData* b) {
    return a && b ? compare(b->energy(), a->energy()) : compare(!a, !b);
}

void BeatAnalysis::sortSamples(Track& samples, Comparator comparator) {
    // The comparators for time, rise, energy and score read both samples, so null is dealt with
    // here. Entries that tie keep their order.
    std::ranges::stable_sort(
        samples, [=](const SampleData* a, const SampleData* b) { return a && b ? comparator(a, b) < 0 : a && !b; });
}

} // namespace cadenzo
