/*
 * Decides which peaks and onsets of a song stay valid, judging them by block, by neighbour or by
 * how common their time gaps are. The first passes walk _peakTracks, which has one slot per step;
 * the later ones walk _filteredPeakTrack, which points to the same samples, so a flag changed
 * through one list shows in the other. The passes that use gap classes need the width and ranks
 * left by calculateTrackGap, and the best-in-block passes need calculateIntensity to have run. A
 * losing entry is flagged invalid, nulled or erased, so code that walks the filtered list must
 * expect nulls.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>
#include <climits>
#include <span>

namespace cadenzo {

namespace {

/// Stands for a silent step in the history of energies.
constexpr double NO_PEAK = -1;

/// Gives the entries of a list in step order, a block at a time.
class BlockReader {
public:
    // The reader keeps a view into the list, not a copy, so the list must outlive it and must not
    // be resized meanwhile.
    explicit BlockReader(const BeatAnalysis::Track& list) : _rest(list) {}

    // Hands out each entry once and drops nulls. It stops at the first entry at or past `step`, so
    // the list must be in ascending step order. Entries left untaken come out with the next call,
    // even if they lie before the block asked for.
    BeatAnalysis::Track takeBefore(uint32_t step) {
        BeatAnalysis::Track block;
        for (; !_rest.empty() && (!_rest.front() || _rest.front()->timeIndex() < step); _rest = _rest.subspan(1)) {
            if (_rest.front()) {
                block.push_back(_rest.front());
            }
        }
        return block;
    }

private:
    std::span<SampleData* const> _rest;
};

void requireBlocks(uint32_t length) {
    if (length == 0) {
        throw Error("A block holds at least one step.");
    }
}

} // namespace

// Judges a peak either by the statistics of its surroundings or against the quietest peak of the
// last numFrame steps, itself included. With upperPercent 1.5 and a lowest energy of 40, a peak
// needs more than 60. generatePeakTrackStat must have run for these peaks, or value() throws.
void BeatAnalysis::validatePeakTrack(bool useStat, uint32_t numFrame, double upperPercent) {
    // The zeros count as energies: with numFrame 4 the lowest stays 0 for the first three steps,
    // and there any positive energy passes the comparison.
    _historicalEnergy.assign(numFrame, 0);
    for (SampleData* peak : _peakTracks) {
        // A silent step still takes a place, which keeps the window numFrame steps long; its
        // negative mark keeps it out of the minimum.
        _historicalEnergy.push_back(peak ? peak->energy() : NO_PEAK);
        _historicalEnergy.pop_front();
        if (peak == nullptr) {
            continue;
        }
        const StatData& window = _peakStats[peak->timeIndex()].value();
        peak->setIsValid(useStat ? window.checkAbovePercentile(peak->energy())
                                 : peak->energy() > upperPercent * lowestPositiveEnergy());
        if (peak->isValid()) {
            _totalValidEnergyRatio += peak->energy() / window.avg();
            ++_totalValidSample;
            _cumValidEnergy += peak->energy();
            _cumValidAvgEnergy += window.avg();
        }
    }
}

double BeatAnalysis::lowestPositiveEnergy() const {
    std::optional<double> lowest;
    for (const double energy : _historicalEnergy) {
        if (energy >= 0) {
            lowest = std::min(energy, lowest.value_or(energy));
        }
    }
    return lowest.value_or(0);
}

// Compares the strongest peak of each block with that of the block before, and lets only the
// stronger stand. Block maxima of 5, 8, 6 and 7 leave 8 and 7 valid: 8 unseats 5, 6 fails against
// 8, and 7 beats 6. After a block without peaks, the next maximum passes unopposed.
void BeatAnalysis::validatePeakTrackWithFrames(uint32_t numFrames) {
    requireBlocks(numFrames);
    SampleData* reference = nullptr;
    SampleData* strongest = nullptr;
    for (int step = 0; step < numSteps(); ++step) {
        if (SampleData* peak = peakAt(step)) {
            peak->setIsValid(false);
            if (strongest == nullptr || peak->energy() >= strongest->energy()) {
                strongest = peak;
            }
        }
        if ((step + 1) % numFrames != 0) {
            continue;
        }
        if (strongest != nullptr && (reference == nullptr || strongest->energy() > reference->energy())) {
            strongest->setIsValid(true);
            if (reference != nullptr) {
                reference->setIsValid(false);
            }
        }
        // The maximum becomes the next reference even if it has just lost, so a block is measured
        // against its direct neighbour and not against the last winner.
        reference = std::exchange(strongest, nullptr);
    }
}

void BeatAnalysis::generatePreciseFilterPeakTrack(bool /*allowLowEnergy*/, uint32_t noFrames) {
    _filteredPeakTrack = _peakTracks;
    std::erase(_filteredPeakTrack, nullptr);
    resetOnsetCounters();
    // resetOnsetCounters leaves this sum alone. It has to start from 0 together with the count,
    // because shiftForwardPeakTrack adds to both.
    _sumRatioThresholdDiffEnergy = 0;
    shiftForwardPeakTrack(_filteredPeakTrack);

    uint32_t sinceAccepted = 0;
    const SampleData* strongestFolded = nullptr;
    // Going backwards lets a later entry fold into an earlier one: the folded entry is nulled, and
    // the strongest threshold energy met so far is handed on to the next entry accepted.
    // sinceAccepted counts list entries, not steps.
    for (auto position = _filteredPeakTrack.rbegin(); position != _filteredPeakTrack.rend();
         ++position, ++sinceAccepted) {
        SampleData& entry = **position;
        const bool isStrongest = !strongestFolded || entry.thresholdEnergy > strongestFolded->thresholdEnergy;
        const SampleData& strongest = isStrongest ? entry : *strongestFolded;
        const double ratio = entry.energy() / strongest.thresholdEnergy;
        // A strongest threshold energy of 200 and an energy of 90 give a ratio of 0.45; with a
        // mean ratio of 0.4 the entry is folded, provided the last accepted one is near enough.
        if (sinceAccepted < noFrames && ratio > avgRatioThresholdDiffEnergy()) {
            entry.setIsValid(false);
            *position = nullptr;
            strongestFolded = &strongest;
            continue;
        }
        entry.thresholdEnergy = strongest.thresholdEnergy;
        entry.setThresholdTimeIndex(static_cast<int32_t>(strongest.thresholdTimeIndex()));
        entry.setThresholdDiff(entry.thresholdEnergy - entry.energy());
        entry.isHighEnergy = entry.thresholdEnergy > avgThresholdEnergy();
        countRise(entry, ratio);
        sinceAccepted = 0;
        strongestFolded = nullptr;
    }
    // keepFirstNumber holds on to a mean until it is NaN, so these two are cleared to be worked
    // out again from the sums that countRise has just changed.
    _avgRatioHigh = _avgRatioLow = NaN;
}

// For each note, gathers the notes up to noFrames steps before it and invalidates those that sort
// after the first maxNumBeats. With a limit of 2, a crowd of four loses its third and fourth.
void BeatAnalysis::filterHighIntensePeakTrack(uint32_t noFrames, uint32_t maxNumBeats) {
    for (int last = static_cast<int>(_filteredPeakTrack.size()) - 1; last >= 1; --last) {
        if (!isNote(_filteredPeakTrack[last])) {
            continue;
        }
        Track crowd;
        for (int i = last; i >= 0; --i) {
            SampleData* entry = _filteredPeakTrack[i];
            if (!isNote(entry)) {
                continue;
            }
            // Stopping here is right only because the list is in time order: entries further back
            // are further away still.
            if (gapBetween(entry, _filteredPeakTrack[last]) > static_cast<int>(noFrames)) {
                break;
            }
            crowd.push_back(entry);
        }
        sortSamples(crowd, sortSampleByScore);
        for (size_t surplus = maxNumBeats; surplus < crowd.size(); ++surplus) {
            crowd[surplus]->setIsValid(false);
        }
    }
}

void BeatAnalysis::validateTopTierFilteredPeakTrack(int topTier) {
    uint32_t topClasses = 0;
    for (int gapClass = 0; gapClass < numGapClasses(); ++gapClass) {
        // The values are ranks by now, 0 being the commonest class, and the limit is inclusive:
        // topTier 2 takes ranks 0, 1 and 2.
        if (_peakTrackGap[gapClass] <= topTier) {
            topClasses |= 1U << gapClass;
        }
    }
    for (SampleData* entry : _filteredPeakTrack) {
        if (entry != nullptr && (entry->relativeGapCode & topClasses) != 0) {
            entry->setIsValid(true);
        }
    }
}

void BeatAnalysis::validateFilterPeakTrackWithHighEnergy(uint32_t noFrame, uint32_t maxValid,
                                                         uint32_t maxValidOnIntense) {
    validateBestInEachBlock(noFrame, maxValid, maxValidOnIntense, &SampleData::thresholdEnergy, sortSampleByDiff);
}

void BeatAnalysis::validateFilterPeakTrackWithHighScore(uint32_t noFrame, uint32_t maxValid,
                                                        uint32_t maxValidOnIntense) {
    validateBestInEachBlock(noFrame, maxValid, maxValidOnIntense, &SampleData::relativeGapScore, sortSampleByScore);
}

// `order` ranks the rivals within a block, while `merit` picks a single set-aside onset for a calm
// block that has no rivals. Both lists must be in ascending step order; sortReconsiderPeakTrack
// sees to the set-aside one.
void BeatAnalysis::validateBestInEachBlock(uint32_t noFrame, uint32_t maxValid, uint32_t maxValidOnIntense,
                                           const std::function<double(const SampleData&)>& merit, Comparator order) {
    requireBlocks(noFrame);
    BlockReader candidates(_filteredPeakTrack);
    BlockReader setAside(_filteredReconsiderPeakTrack);
    SampleData* bestSetAside = nullptr;
    const auto hasGapCode = [](const SampleData* entry) { return entry->relativeGapCode != 0; };

    for (uint32_t start = 0; start < _numTimeIndex; start += noFrame) {
        const uint32_t end = start + noFrame;
        Track rivals;
        for (SampleData* entry : candidates.takeBefore(end)) {
            if (hasGapCode(entry)) {
                rivals.push_back(entry);
            } else {
                // Without a gap code there is nothing to rank it by, so it passes outside the
                // limits.
                entry->setIsValid(true);
            }
        }

        // The last block may run past the song, so its end is cut back to the last step to stay
        // within the intensity track.
        const bool isIntense = isIntenseBetween(start, std::min(end, _numTimeIndex) - 1);
        if (isIntense) {
            std::ranges::copy_if(setAside.takeBefore(end), std::back_inserter(rivals), hasGapCode);
        } else if (rivals.empty()) {
            for (SampleData* entry : setAside.takeBefore(end)) {
                if (bestSetAside == nullptr || merit(*entry) >= merit(*bestSetAside)) {
                    bestSetAside = entry;
                }
            }
            if (bestSetAside != nullptr) {
                bestSetAside->setIsValid(true);
            }
        }

        sortSamples(rivals, order);
        // The two limits apply the other way round from what their names suggest.
        rivals.resize(std::min<size_t>(rivals.size(), isIntense ? maxValid : maxValidOnIntense));
        for (SampleData* winner : rivals) {
            winner->setIsValid(true);
        }
    }
}

// Averages the counts of the two spans holding the first and last step and ignores spans between
// them. With spans of 50 steps, steps 40 and 89 read spans 0 and 1; counts of 3 and 6 give 4.5,
// which is intense if the median is 4.
bool BeatAnalysis::isIntenseBetween(uint32_t firstStep, uint32_t lastStep) const {
    if (_intensityPeakTrack.empty()) {
        throw Error("The intensity has not been calculated.");
    }
    const int sum =
        _intensityPeakTrack[firstStep / _intenseGapWidth] + _intensityPeakTrack[lastStep / _intenseGapWidth];
    return sum / 2.0 >= _medianIntensityPeakTrack;
}

void BeatAnalysis::calculateIntensity(uint32_t noFrames) {
    requireBlocks(noFrames);
    _intenseGapWidth = noFrames;
    // Rounds up so that a partial last span gets a counter: 101 steps in spans of 50 need three.
    _intensityPeakTrack.assign((_numTimeIndex - 1) / noFrames + 1, 0);
    for (const SampleData* entry : _peakTracks) {
        if (isNote(entry) && entry->isHighEnergy) {
            ++_intensityPeakTrack[entry->timeIndex() / noFrames];
        }
    }
    std::vector<int> counts = _intensityPeakTrack;
    std::ranges::sort(counts, std::greater());
    // For an even number of spans this is the lower of the two middle counts: 5, 3, 2, 0 gives 2.
    _medianIntensityPeakTrack = counts[counts.size() / 2];
}

void BeatAnalysis::filterRhythmOfPeakTrack() {
    // The distance is unlimited, and gaps are taken modulo one second of steps, so gaps that
    // differ by whole seconds share a class.
    filterByGapRank(INT_MAX, toInt32(_spectrumPerSecond));
}

void BeatAnalysis::filterIntensePeakTrack(uint32_t numFrames) {
    filterByGapRank(static_cast<int>(numFrames), INT_MAX);
}

// Looks at neighbours a and b and drops the one with the lower score; equal scores keep both. Each
// is scored against the same outer entries, as if the other were gone. Ranks of 2 before and 5
// after give 2 + 5 = 7, ranks of 4 and 1 give 4 + 4 = 8, so the first would go.
void BeatAnalysis::filterByGapRank(int maxDistance, int gapPeriod) {
    const auto rank = [&](const SampleData* earlier, const SampleData* later) {
        const int gapClass = gapBetween(earlier, later) % gapPeriod / static_cast<int>(_timeGapWidth);
        return gapClass >= 0 && gapClass < numGapClasses() ? _peakTrackGap[gapClass] : 0;
    };
    // The bounds guarantee an entry on either side of the pair. Erasing moves only entries at or
    // behind the current index, so the backward walk stays in range.
    for (int i = static_cast<int>(_filteredPeakTrack.size()) - 3; i >= 1; --i) {
        const auto a = _filteredPeakTrack.begin() + i;
        const auto b = a + 1;
        const SampleData* before = a[-1];
        const SampleData* after = b[1];
        if (!before || !*a || !*b || !after || gapBetween(*a, *b) > maxDistance) {
            continue;
        }
        const auto score = [&](const SampleData* entry) {
            return rank(before, entry) + std::max(rank(before, entry), rank(entry, after));
        };
        if (score(*a) != score(*b)) {
            const auto loser = score(*b) > score(*a) ? a : b;
            (*loser)->setIsValid(false);
            // This shifts the positions by which calculatePeakTrackScore finds its counters, so
            // scoring belongs before it.
            _filteredPeakTrack.erase(loser);
        }
    }
}

void BeatAnalysis::calculateTrackPattern() {
    _gapCodeProbList.clear();
    const SampleData* previous = nullptr;
    for (const SampleData* entry : _filteredPeakTrack) {
        if (!isNote(entry)) {
            continue;
        }
        // The first note has no gap, and INT_MAX keeps it out of the counts in the same way as a
        // gap too long for a class.
        const int gapClass = previous ? gapBetween(previous, entry) / static_cast<int>(_timeGapWidth) : INT_MAX;
        if (gapClass < numGapClasses()) {
            ++_gapCodeProbList[gapClass];
        }
        previous = entry;
    }
    _sortCodeProb.clear();
    for (const auto& [gapClass, count] : _gapCodeProbList) {
        _sortCodeProb.push_back(count);
    }
    std::ranges::sort(_sortCodeProb, std::greater());
}

// Gives the lower edge, in steps, of the class whose count stands at `tier` in descending order,
// or 0 if there is no such tier. On equal counts the first class in the list answers for each of
// those tiers.
uint32_t BeatAnalysis::extractTimeGap(uint32_t tier) const {
    for (const auto& [gapClass, count] : _gapCodeProbList) {
        if (tier < _sortCodeProb.size() && count == _sortCodeProb[tier]) {
            return gapClass * _timeGapWidth;
        }
    }
    return 0;
}

void BeatAnalysis::sortReconsiderPeakTrack() {
    sortSamples(_filteredReconsiderPeakTrack, sortSampleAscendingByTime);
}

} // namespace cadenzo
