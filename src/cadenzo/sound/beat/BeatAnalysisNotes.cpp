/*
 * Measures the time gaps between pairs of onsets, scores onsets by how common their gaps are, and
 * uses this to thin the list or bring onsets back. calculateTrackGap fills the histogram, the gap
 * codes and the counters by position, and ranks the histogram; calculatePeakTrackScore reads the
 * results, so the list must keep its positions in between. Onsets that lose to a neighbour may
 * move to _filteredReconsiderPeakTrack, and unobvious ones go to _filteredReconsiderPeakTrack2,
 * from which validateBestPeakTrackInEachPart restores some. fillGapInNearPeakTrack works on the
 * step track and lengthens what is valid or reduced there.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr int SECONDS_OF_GAP_CLASSES = 3;
/// The bit of a gap code that marks a pair in which neither onset is of high energy.
constexpr int WEAK_PAIR_BIT = 30;
constexpr uint32_t TOP_TIER_WEIGHT = 10;
/// How many following candidates each is compared with when crowds are thinned.
constexpr size_t CROWD_SIZE = 3;

// An onset is unobvious only within reach of the one before: when it is weak, or very close and without a dip between.
constexpr int UNOBVIOUS_REACH = 21;
constexpr int CLOSE_GAP = 10;
constexpr double WEAK_PEAK_ENERGY = 100;

// Nulls entries instead of erasing them, so the others keep their positions.
void dropInvalid(BeatAnalysis::Track& list) {
    std::ranges::replace_if(
        list, [](const SampleData* entry) { return entry && !entry->isValid(); }, nullptr);
}

void validateAllFilterPeakTrackIn(const BeatAnalysis::Track& list) {
    for (SampleData* entry : list) {
        if (entry != nullptr) {
            entry->setIsValid(true);
        }
    }
}

} // namespace

// Sorts the gap of each onset to its next maxLoop list entries into classes of timeGapWidth steps,
// covering three seconds. Each class needs its own bit below WEAK_PAIR_BIT: 8 classes a second use
// bits 0 to 23, while 11 would need 33 and throw.
void BeatAnalysis::calculateTrackGap(uint32_t timeGapWidth, double skipProportion, uint32_t maxLoop) {
    const int classesPerSecond = toInt32(_spectrumPerSecond / timeGapWidth);
    if (classesPerSecond == 0 || SECONDS_OF_GAP_CLASSES * classesPerSecond > WEAK_PAIR_BIT) {
        throw Error("Gap classes of this width do not fit in a gap code.");
    }
    _timeGapWidth = timeGapWidth;
    _peakTrackGap.assign(size_t{SECONDS_OF_GAP_CLASSES} * classesPerSecond, 0);
    // One row per list position and one column per class; countPair and calculatePeakTrackScore
    // index it the same way.
    _filteredPeakTrackRelativeGapCodeCounter.assign(_peakTrackGap.size() * _filteredPeakTrack.size(), 0);

    for (size_t i = 0; i < _filteredPeakTrack.size(); ++i) {
        SampleData* a = _filteredPeakTrack[i];
        if (a == nullptr) {
            continue;
        }
        // Each onset starts out invalid here, and a later validating pass has to choose it again.
        a->setIsValid(false);
        for (size_t j = i + 1; j <= i + maxLoop && j < _filteredPeakTrack.size(); ++j) {
            SampleData* b = _filteredPeakTrack[j];
            if (b == nullptr) {
                continue;
            }
            if (!a->isHighEnergy && !b->isHighEnergy) {
                // The bit makes the code nonzero without naming a class, so such an onset still
                // counts as having a gap code.
                a->relativeGapCode |= 1U << WEAK_PAIR_BIT;
                b->relativeGapCode |= 1U << WEAK_PAIR_BIT;
                continue;
            }
            const int gapClass = gapBetween(a, b) / static_cast<int>(timeGapWidth);
            // The list is in time order, so the entries that follow would be too far away as well.
            if (gapClass >= numGapClasses()) {
                break;
            }
            // With 8 classes a second and a skipProportion of 0.25, classes 0 and 1 stay out of
            // the histogram, though their bits and counters are still set.
            const bool entersHistogram = gapClass >= classesPerSecond * skipProportion;
            countPair(i, gapClass, entersHistogram);
            countPair(j, gapClass, entersHistogram);
        }
    }
    rankGapClasses();
}

// An onset votes at most once per class in the histogram but counts each pair in its own counter:
// three partners in class 4 add 1 to the histogram and 3 to the counter. The bit is therefore
// tested before it is set.
void BeatAnalysis::countPair(size_t position, int gapClass, bool entersHistogram) {
    uint32_t& code = _filteredPeakTrack[position]->relativeGapCode;
    const uint32_t bit = 1U << gapClass;
    if (entersHistogram && (code & bit) == 0) {
        ++_peakTrackGap[gapClass];
    }
    code |= bit;
    ++_filteredPeakTrackRelativeGapCodeCounter[position * _peakTrackGap.size() + gapClass];
}

// Replaces each count by its place in descending order, so 0 marks the commonest class: counts 9,
// 4, 7 become 0, 2, 1. Among equal counts, the search from the back gives the later class the
// worse rank.
void BeatAnalysis::rankGapClasses() {
    std::vector<int> counts = _peakTrackGap;
    std::ranges::sort(counts, std::greater());
    // Ranks replace counts in place, so a rank already written can be taken for an equal count.
    for (int rank = numGapClasses() - 1; rank >= 0; --rank) {
        const auto match = std::find(_peakTrackGap.rbegin(), _peakTrackGap.rend(), counts[rank]);
        if (match != _peakTrackGap.rend()) {
            *match = rank;
        }
    }
}

// Sums the pairs of an onset over the classes, with those ranked below topTier weighing ten times
// as much. With topTier 2, three pairs in rank 0 and two in rank 5 give 30 + 2 = 32. An onset
// without a gap code keeps the score it had.
void BeatAnalysis::calculatePeakTrackScore(int topTier) {
    for (size_t i = 0; i < _filteredPeakTrack.size(); ++i) {
        SampleData* entry = _filteredPeakTrack[i];
        if (entry == nullptr || entry->relativeGapCode == 0) {
            continue;
        }
        entry->relativeGapScore = 0;
        for (size_t gapClass = 0; gapClass < _peakTrackGap.size(); ++gapClass) {
            const uint32_t pairs = _filteredPeakTrackRelativeGapCodeCounter.at(i * _peakTrackGap.size() + gapClass);
            entry->relativeGapScore += pairs * (_peakTrackGap[gapClass] < topTier ? TOP_TIER_WEIGHT : 1);
        }
    }
}

void BeatAnalysis::filterNearbyPeakTrackByScore(uint32_t noFrames, uint32_t /*noFramesOnIntense*/,
                                                uint32_t minFrameToReconsider) {
    for (size_t i = 0; i + CROWD_SIZE < _filteredPeakTrack.size(); ++i) {
        // An entry that has just lost still pushes out weaker ones behind it.
        SampleData* a = _filteredPeakTrack[i];
        for (size_t j = i + 1; a != nullptr && j <= i + CROWD_SIZE; ++j) {
            SampleData* b = _filteredPeakTrack[j];
            if (b == nullptr) {
                continue;
            }
            const auto gap = static_cast<uint32_t>(gapBetween(a, b));
            if (gap > noFrames) {
                break;
            }
            // A negative result sorts the later entry first; a tie keeps the earlier one.
            const bool laterWins = sortSampleByDiff(b, a) < 0;
            _filteredPeakTrack[laterWins ? i : j] = nullptr;
            // Only a loser at least this far from its rival gets a second chance; a closer one
            // just leaves the list.
            if (gap >= minFrameToReconsider) {
                _filteredReconsiderPeakTrack.push_back(laterWins ? a : b);
            }
        }
    }
}

void BeatAnalysis::validateAllFilterPeakTrack() {
    validateAllFilterPeakTrackIn(_filteredPeakTrack);
    validateAllFilterPeakTrackIn(_filteredReconsiderPeakTrack);
}

void BeatAnalysis::filterUnobviousPeakTrack() {
    // Goes backwards because isUnobvious looks for an earlier onset that is still valid: judging
    // the earlier one first could remove it and change the verdict on the later.
    for (int step = numSteps() - 1; step >= 1; --step) {
        SampleData* onset = peakAt(step);
        if (isNote(onset) && onset->isHighEnergy && isUnobvious(*onset)) {
            onset->setIsValid(false);
            onset->setIsReduced(true);
            _filteredReconsiderPeakTrack2.push_back(onset);
        }
    }
    dropInvalid(_filteredPeakTrack);
    dropInvalid(_filteredReconsiderPeakTrack);
}

// Walks back to the nearest valid onset of high energy, tracking the lowest energy on the way. At
// a gap of 6, a dip of 60 under a threshold energy of 120 gives 0.5, which is unobvious if the
// mean ratio is 0.4. Without such an onset in reach the answer is false.
bool BeatAnalysis::isUnobvious(const SampleData& onset) {
    const int step = static_cast<int>(onset.timeIndex());
    double dip = onset.energy();
    for (int gap = 1; gap <= std::min(step, UNOBVIOUS_REACH); ++gap) {
        const SampleData* earlier = peakAt(step - gap);
        if (earlier == nullptr) {
            // A step without a peak is silence, the deepest dip there can be.
            dip = 0;
        } else if (earlier->isHighEnergy && earlier->isValid()) {
            return (gap < CLOSE_GAP && dip / onset.thresholdEnergy > avgRatioHighThresholdDiffEnergy()) ||
                   onset.thresholdEnergy < WEAK_PEAK_ENERGY;
        } else if (earlier->isHighEnergy) {
            dip = std::min(dip, earlier->energy());
        }
    }
    return false;
}

// Between neighbouring notes at least noFrames apart, restores the reduced onset with the highest
// score among those reaching minEnergy. Notes and reduced onsets are both walked from the end of
// the song, so one cursor serves all parts.
void BeatAnalysis::validateBestPeakTrackInEachPart(uint32_t noFrames, double minEnergy) {
    sortSamples(_filteredReconsiderPeakTrack2, sortSampleDescendingByTimeIndex);
    auto cursor = _filteredReconsiderPeakTrack2.begin();
    int end = noteBefore(numSteps());
    for (int start = noteBefore(end); start >= 0; end = start, start = noteBefore(end)) {
        if (end - start < static_cast<int>(noFrames)) {
            continue;
        }
        SampleData* best = nullptr;
        for (; cursor != _filteredReconsiderPeakTrack2.end() && gapBetween(peakAt(start), *cursor) > 0; ++cursor) {
            SampleData* reduced = *cursor;
            // A part too short to fill leaves the cursor where it was, so onsets from behind `end`
            // can still turn up here and must be passed over.
            const bool qualifies = gapBetween(reduced, peakAt(end)) > 0 && reduced->thresholdEnergy >= minEnergy;
            if (qualifies && (best == nullptr || reduced->relativeGapScore > best->relativeGapScore)) {
                best = reduced;
            }
        }
        if (best != nullptr) {
            // This onset lies after `start`, where the walk goes on, so it does not split a part
            // still to come.
            best->setIsValid(true);
            best->setIsReduced(false);
        }
    }
}

// Makes each note at least two steps long. With a length of 4, a note at step 10 also marks steps
// 11 to 13. Reduced onsets become valid too but keep their reduced flag and pass it on to their
// tail. Steps from `limit` on neither start a note nor get filled.
void BeatAnalysis::fillGapInNearPeakTrack(uint32_t numFrames) {
    const int length = std::max(static_cast<int>(numFrames), 2);
    const int limit = numSteps() - 1 - length;
    // Going backwards, a lengthening never starts another.
    for (int step = limit - 1; step >= 0; --step) {
        SampleData* note = peakAt(step);
        if (note == nullptr || !(note->isValid() || note->isReduced())) {
            continue;
        }
        note->setIsValid(true);
        for (int later = step + 1; later < std::min(step + length, limit); ++later) {
            SampleData& tail = markStep(later, *note);
            tail.setIsReduced(tail.isReduced() || note->isReduced());
        }
    }
}

} // namespace cadenzo
