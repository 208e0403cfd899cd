/*
 * Picks the loudest sample of each step, confirms the local maxima among them and moves each back
 * to the step where its rise begins. generatePeakTrack fills _peakTracks, generatePeakTrackStat
 * describes the surroundings of each peak, and validatePeakTrackWithPeak sums the energies from
 * which generateFilterPeakTrack tells high from low. shiftForwardPeakTrack then swaps peaks for
 * onsets and gathers the sums that later filters compare against. The order of calls matters,
 * because the methods that give a mean keep the first number they get.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>
#include <cmath>

namespace cadenzo {

namespace {

// NaN means not yet known. A mean over nothing is 0 / 0, again NaN, so it is tried again on the
// next call; once a number is kept, later changes to the sums no longer show until the field is
// set back to NaN.
double keepFirstNumber(double& kept, double value) {
    if (std::isnan(kept)) {
        kept = value;
    }
    return kept;
}

} // namespace

double BeatAnalysis::avgThresholdEnergy() {
    return keepFirstNumber(_avgThresholdEnergy, _sumThresholdEnergy / _countThresholdEnergy);
}

double BeatAnalysis::avgRatioThresholdDiffEnergy() {
    return keepFirstNumber(_avgRatio, _sumRatioThresholdDiffEnergy / _countThresholdEnergy);
}

double BeatAnalysis::avgRatioHighThresholdDiffEnergy() {
    return keepFirstNumber(_avgRatioHigh, _high.sumRatio / _high.count);
}

double BeatAnalysis::avgRatioLowThresholdDiffEnergy() {
    return keepFirstNumber(_avgRatioLow, _low.sumRatio / _low.count);
}

// Pools the onsets instead of averaging the two means: ratio sums of 1.0 over 2 and 1.8 over 6
// give 2.8 / 8 = 0.35, not 0.4.
double BeatAnalysis::avgRatioMidThresholdDiffEnergy() {
    return keepFirstNumber(_avgRatioMid, (_high.sumRatio + _low.sumRatio) / (_high.count + _low.count));
}

// Keeps one sample per step, the loudest across the bands, and invalidates the others. The slots
// run step by step, so with 12 bands slot 25 belongs to step 2. The track holds pointers into
// _samples, not copies.
void BeatAnalysis::generatePeakTrack() {
    _peakTracks.assign(_numTimeIndex, nullptr);
    _peakStats.resize(_numTimeIndex);
    for (size_t slot = 0; slot < _tracks.size(); ++slot) {
        if (_tracks[slot] == NO_SAMPLE || !_samples[_tracks[slot]].isValid()) {
            continue;
        }
        SampleData* quieter = &_samples[_tracks[slot]];
        SampleData*& peak = _peakTracks[slot / _numBands];
        if (peak == nullptr || quieter->energy() > peak->energy()) {
            // After the swap `quieter` is the sample that lost: the former peak, or null if the
            // step had none. On equal energies the first band stays.
            std::swap(peak, quieter);
        }
        if (quieter != nullptr) {
            quieter->setIsValid(false);
        }
    }
}

// Centres a window on each peak: numFrames of 10 or 11 both reach 5 steps to either side, 11 in
// all. Silent steps add no sample, and steps without a peak get no statistics.
void BeatAnalysis::generatePeakTrackStat(uint32_t numFrames) {
    const int reach = static_cast<int>(numFrames / 2);
    _peakStats.assign(_peakTracks.size(), std::nullopt);
    for (int step = 0; step < numSteps(); ++step) {
        if (peakAt(step) == nullptr) {
            continue;
        }
        StatData& stat = _peakStats[step].emplace(2 * reach + 1);
        // The range can run past both ends of the song, so this relies on peakAt giving null
        // there.
        for (int near = step - reach; near <= step + reach; ++near) {
            if (const SampleData* peak = peakAt(near)) {
                stat.addSample(*peak);
            }
        }
    }
}

void BeatAnalysis::validatePeakTrackWithPeak(uint32_t varFrames) {
    // Stands in for steps without a peak so that the window holds no nulls. The check for an
    // energy above 0 keeps it from being confirmed.
    SampleData silence(0, 0, 0, 0);
    const auto entryAt = [&](int step) { return peakAt(step) ? peakAt(step) : &silence; };
    const int reach = static_cast<int>(varFrames);
    _sumThresholdEnergy = 0;
    _countThresholdEnergy = 0;

    Track window;
    for (int step = 0; step <= 2 * reach; ++step) {
        window.push_back(entryAt(step));
    }
    // The window ends at `step` rather than centring on it, so the first few windows hold some steps twice.
    for (int step = reach; step < numSteps() - reach; ++step) {
        window.erase(window.begin());
        window.push_back(entryAt(step));
        SampleData* maximum = *std::ranges::max_element(window, {}, &SampleData::energy);
        // Only the middle entry can be confirmed; with varFrames 2 that is index 2 of 5. On equal
        // energies the search returns the earliest, so a later equal in the middle is passed over.
        if (maximum == window[varFrames] && maximum->energy() > 0) {
            confirmMaximum(window, *maximum);
        }
    }
}

// Makes the maximum the only valid entry of its window. Its own flag may be among those cleared,
// so it is set after the loop, and confirming it again does not raise the count. An entry held
// twice is counted out once, since its flag is already clear the second time.
void BeatAnalysis::confirmMaximum(const Track& window, SampleData& maximum) {
    for (SampleData* entry : window) {
        if (entry->isValid()) {
            _sumThresholdEnergy -= maximum.thresholdEnergy;
            --_countThresholdEnergy;
            entry->setIsValid(false);
        }
    }
    maximum.setIsValid(true);
    _sumThresholdEnergy += maximum.thresholdEnergy;
    ++_countThresholdEnergy;
}

void BeatAnalysis::generateFilterPeakTrack(bool allowLowEnergy, uint32_t /*noFrames*/) {
    _filteredPeakTrack.clear();
    for (SampleData* peak : _peakTracks) {
        if (!isNote(peak)) {
            continue;
        }
        if (_peakStats[peak->timeIndex()].value().checkAbovePercentile(peak->energy())) {
            peak->isHighEnergy = peak->energy() > avgThresholdEnergy();
            _filteredPeakTrack.push_back(peak);
        } else {
            peak->setIsValid(false);
        }
    }
    // Only now, because avgThresholdEnergy in the loop above may still need the sums from
    // validatePeakTrackWithPeak.
    resetOnsetCounters();
    shiftForwardPeakTrack(_filteredPeakTrack);
    if (!allowLowEnergy) {
        shiftForwardPeakTrack(_filteredReconsiderPeakTrack);
    }
    trace("avg t diff {} {} {} {}", numberToText(_countThresholdEnergy), hasManyBeats(),
          numberToText(avgHighThresholdDiffEnergy()), numberToText(avgLowThresholdDiffEnergy()));
}

void BeatAnalysis::resetOnsetCounters() {
    _sumStartEnergy = _sumThresholdEnergy = _countThresholdEnergy = 0;
    _high = _low = {0, 0, 0};
}

// Replaces each note in the list by the onset it rises from, which takes over the peak's energy as
// its threshold. Ascending order lets an onset already placed stop the walk of the next peak, so
// two peaks do not end on one step.
void BeatAnalysis::shiftForwardPeakTrack(Track& samples, double minEnergyRatio) {
    sortSamples(samples, sortSampleAscendingByTime);
    for (SampleData*& entry : samples) {
        if (!isNote(entry)) {
            continue;
        }
        SampleData& peak = *entry;
        // Read and cleared before the onset is marked, since the peak can be its own onset and
        // must then end up with the new flags.
        const bool isHigh = std::exchange(peak.isHighEnergy, false);
        peak.setIsValid(false);

        // minEnergyRatio is used as an energy here: the walk does not enter a step below it.
        SampleData& onset = findOnset(peak, std::min(peak.energy(), minEnergyRatio));
        onset.isHighEnergy = isHigh;
        onset.thresholdEnergy = peak.energy();
        onset.setThresholdTimeIndex(static_cast<int32_t>(peak.timeIndex()));
        onset.setIsValid(true);

        // A rise from 30 to 120 gives 0.25; a peak that is its own onset gives 1.
        const double ratio = onset.energy() / peak.energy();
        _sumStartEnergy += onset.energy();
        _sumThresholdEnergy += peak.energy();
        _sumRatioThresholdDiffEnergy += ratio;
        ++_countThresholdEnergy;
        countRise(onset, ratio);
        entry = &onset;
    }
}

// Steps back while the energy does not rise, up to a silent step, a valid sample or one below the
// floor. With energies 10, 30, 25, 80 and the peak at 80, it ends at 25, because 30 is higher
// again.
SampleData& BeatAnalysis::findOnset(const SampleData& peak, double floor) const {
    int step = static_cast<int>(peak.timeIndex());
    while (const SampleData* earlier = peakAt(step - 1)) {
        if (earlier->isValid() || earlier->energy() > peakAt(step)->energy() || earlier->energy() < floor) {
            break;
        }
        --step;
    }
    return *peakAt(step);
}

// Chooses the group by isHighEnergy, so that flag must be final before the call.
void BeatAnalysis::countRise(const SampleData& onset, double ratio) {
    RiseCounters& counters = onset.isHighEnergy ? _high : _low;
    counters.sumDiff += onset.thresholdDiff();
    counters.sumRatio += ratio;
    ++counters.count;
}

void BeatAnalysis::countNearbySimilarEnergy(bool testMode, uint32_t varFrames, double varEnergy) {
    // Starts at varFrames because countSimilarAround begins that many entries earlier, which would
    // otherwise fall before the list.
    for (size_t position = varFrames; position < _filteredPeakTrack.size(); ++position) {
        if (isNote(_filteredPeakTrack[position])) {
            countSimilarAround(position, varFrames, varEnergy);
        }
    }

    double sum = 0;
    double count = 0;
    for (const SampleData* entry : _filteredPeakTrack) {
        if (isNote(entry)) {
            sum += entry->countSimilarEnergy;
            ++count;
        }
    }
    // With too few onsets to count, the mean is 0 and every peak is admitted.
    const double mean = sum / count;

    _filteredPeakTrack.clear();
    for (SampleData* peak : _peakTracks) {
        // In test mode each peak is judged again; otherwise valid peaks stay and only the others
        // can be let in. The list is then rebuilt from the step track.
        if (peak != nullptr && (testMode || !peak->isValid())) {
            peak->setIsValid(peak->countSimilarEnergy >= mean);
        }
        if (isNote(peak)) {
            _filteredPeakTrack.push_back(peak);
        }
    }
}

void BeatAnalysis::countSimilarAround(size_t position, uint32_t varFrames, double varEnergy) {
    SampleData* onset = _filteredPeakTrack[position];
    // The start is counted in list entries, while the break below measures in steps.
    for (size_t i = position - varFrames; i < _filteredPeakTrack.size(); ++i) {
        SampleData* other = _filteredPeakTrack[i];
        if (!isNote(other)) {
            continue;
        }
        if (gapBetween(onset, other) > static_cast<int>(varFrames)) {
            break;
        }
        if (std::abs(other->thresholdEnergy - onset->thresholdEnergy) <= varEnergy) {
            ++onset->countSimilarEnergy;
            ++other->countSimilarEnergy;
        }
    }
}

} // namespace cadenzo
