/*
 * Adds notes to the peak track where it is silent, after other passes have chosen the first ones.
 * Two passes restore candidates, one places notes by the rhythm of the latest gaps, and three
 * lengthen notes over the steps beside them. They walk from note to note while they change the
 * flags that `noteBefore` and `noteAfter` read, so the direction of each walk and the step it
 * resumes from decide the result.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace cadenzo {

namespace {

/// What is left to search of a list in step order.
using Cursor = std::span<SampleData* const>;

/// A restored candidate keeps this many steps clear of the note after it.
constexpr int RESTORE_CLEARANCE = 7;
constexpr double PATTERN_TOLERANCE = 4;
constexpr double PATTERN_NOTE_ENERGY = 10;
constexpr double HIGHEST_SUSTAIN_FLOOR = 100;

int stepOf(const SampleData* entry) {
    return static_cast<int>(entry->timeIndex());
}

/// Drops the entries after `step` and gives the step of the last one left, or -1.
int rewindTo(Cursor& cursor, int step) {
    // The dropped entries are gone for good, so callers must ask for ever lower steps, and the
    // list must be in step order.
    while (!cursor.empty() && (!cursor.back() || stepOf(cursor.back()) > step)) {
        cursor = cursor.first(cursor.size() - 1);
    }
    return cursor.empty() ? -1 : stepOf(cursor.back());
}

/// Advances to `end`, and gives the strongest of `best` and the entries passed after `start`.
SampleData* strongestBetween(Cursor& cursor, int start, int end, SampleData* best) {
    for (; !cursor.empty() && (!cursor.front() || stepOf(cursor.front()) < end); cursor = cursor.subspan(1)) {
        SampleData* entry = cursor.front();
        // Only a greater energy replaces `best`, so in a tie the earlier find wins.
        if (entry && stepOf(entry) > start && (!best || entry->thresholdEnergy > best->thresholdEnergy)) {
            best = entry;
        }
    }
    return best;
}

} // namespace

void BeatAnalysis::validateFirstPeakTrackInEachPark(uint32_t noFrames) {
    Cursor candidates = _filteredPeakTrack;
    Cursor setAside = _filteredReconsiderPeakTrack;
    int end = noteBefore(numSteps());
    for (int start = noteBefore(end); start >= 0; start = noteBefore(end)) {
        const int latest = end - RESTORE_CLEARANCE;
        // The later of the two lists' last entries that keep clear of `end`; -1 from both fails
        // the test below.
        const int pick = std::max(rewindTo(candidates, latest), rewindTo(setAside, latest));
        if (end - start >= static_cast<int>(noFrames) && pick - start > noFrames / 2.0) {
            peakAt(pick)->setIsValid(true);
            // The rest of the silence is searched again. With `noFrames` 21, notes at 100 and 140
            // and candidates at 112 and 130, first 130 is restored (30 steps after 100), then 112
            // (12 steps, more than 10.5), and the 12 steps left are too short.
            end = pick;
        } else {
            end = start;
        }
    }
}

void BeatAnalysis::fillGapWithOriginalSample(uint32_t minDiffTimeIndex, double minEnergy) {
    Cursor candidates = _filteredPeakTrack;
    Cursor setAside = _filteredReconsiderPeakTrack;
    int start = noteAfter(-1);
    while (start >= 0 && noteAfter(start) >= 0) {
        const int end = noteAfter(start);
        SampleData* pick = nullptr;
        if (end - start > static_cast<int>(minDiffTimeIndex)) {
            // Both cursors move on to `end`, so a silence that is visited again yields no second
            // pick, which is also what ends the loop. On equal energy a candidate wins over one
            // set aside.
            pick = strongestBetween(setAside, start, end, strongestBetween(candidates, start, end, nullptr));
        }
        if (pick != nullptr && pick->thresholdEnergy >= minEnergy) {
            pick->setIsValid(true);
        }
        // The pick's time is in seconds, so this goes back over gaps that the cursors have already left.
        start = pick != nullptr ? noteAfter(toInt32(pick->timeElapse())) : end;
    }
}

void BeatAnalysis::fillGapWithTrackPattern(uint32_t /*timeGap0*/, uint32_t /*timeGap1*/, uint32_t minDiffTimeIndex,
                                           uint32_t maxDiffTimeIndex, uint32_t excludeFramesAtHeadTail) {
    while (!_filteredPeakTrack.empty() && _filteredPeakTrack.back() == nullptr) {
        _filteredPeakTrack.pop_back();
    }
    if (_filteredPeakTrack.empty()) {
        return;
    }
    const uint32_t tailStart = toUint32(_filteredPeakTrack.back()->timeElapse() - excludeFramesAtHeadTail);
    std::array<int, 3> latestGaps{};
    int start = noteAfter(-1);
    for (int end = noteAfter(start); end >= 0; start = end, end = noteAfter(start)) {
        // Gaps skipped below do not enter the history, so a long pause leaves the known pattern as
        // it was.
        const int gap = end - start;
        if (peakAt(end)->timeElapse() >= tailStart || gap < static_cast<int>(minDiffTimeIndex) ||
            gap >= static_cast<int>(maxDiffTimeIndex)) {
            continue;
        }
        int sum = 0;
        // Tries the latest gap, then the latest two and three together, against half of this gap.
        // After gaps of 11 and then 10, a gap of 42 has a half of 21: 10 is too far off, 10 + 11
        // fits, and the note goes 21 steps after `start`.
        for (const int latest : latestGaps) {
            sum += latest;
            if (std::abs(gap / 2.0 - sum) <= PATTERN_TOLERANCE && start + sum < numSteps()) {
                markStep(start + sum, *peakAt(start), PATTERN_NOTE_ENERGY);
                break;
            }
        }
        // The whole gap is recorded even if a note was just put into it, and the walk goes on from
        // `end`.
        latestGaps = {gap, latestGaps[0], latestGaps[1]};
    }
}

void BeatAnalysis::dynamicFillGapInNearPeakTrack(double lowEnergyRatio, uint32_t numFramesLow, double midEnergyRatio,
                                                 uint32_t numFramesMid, uint32_t numFramesHigh) {
    for (int step = noteAfter(-1); step >= 0 && step < numSteps() - 1; step = noteAfter(step)) {
        const SampleData& note = *peakAt(step);
        const double ratio = note.energy() / _peakStats[step].value().avg();
        const uint32_t reach =
            ratio <= lowEnergyRatio ? numFramesLow : (ratio <= midEnergyRatio ? numFramesMid : numFramesHigh);
        const int previous = noteBefore(step);
        // With a reach of 5, notes at 10 and 14 are joined through 11 to 13, but notes at 10 and
        // 15 are not. A note at step 0 is never joined to.
        if (previous > 0 && step - previous < static_cast<int>(reach)) {
            for (int between = previous + 1; between < step; ++between) {
                markStep(between, note);
            }
        }
    }
}

void BeatAnalysis::fillGapBetweenLowEnergyPeakTrack(double energyCeiling, uint32_t maxFrames) {
    for (int step = noteBefore(numSteps()); step >= 1; step = noteBefore(step)) {
        const SampleData& note = *peakAt(step);
        const int previous = noteBefore(step);
        const int gap = step - previous;
        if (note.energy() <= energyCeiling && previous >= 0 && gap > 1 && gap <= static_cast<int>(maxFrames)) {
            // Leaves `step` at `previous`, so the note joined to is not tested itself: of faint
            // notes at 10, 20 and 30, 30 is joined to 20, and the walk goes on from 10.
            while (--step > previous) {
                markStep(step, note);
            }
        }
    }
}

void BeatAnalysis::prolongPeakTrack(uint32_t minFrames, uint32_t maxFrames, uint32_t minPadding,
                                    double minEnergyRatio) {
    for (int step = noteAfter(-1); step >= 0; step = noteAfter(step)) {
        // Resuming from the last step of the note keeps the steps just added from being lengthened
        // in turn.
        step = prolongNote(step, minFrames, maxFrames, minPadding, minEnergyRatio);
    }
}

/// Gives the last step of the note.
int BeatAnalysis::prolongNote(int step, uint32_t minFrames, uint32_t maxFrames, uint32_t minPadding,
                              double minEnergyRatio) {
    const auto startsNote = [this](int at) { return isNote(peakAt(at)) && !isNote(peakAt(at - 1)); };
    const int longestRun = static_cast<int>(maxFrames + minPadding);
    int run = 1;
    // Counts the steps up to the next note, an empty step or the limit. With a padding of 2 and
    // the next note 12 steps on, the run is 12 and the length 10, which leaves 2 steps clear.
    while (run < longestRun && peakAt(step + run) && !startsNote(step + run)) {
        ++run;
    }
    // Padding keeps a held note clear of the next one; silence needs none.
    const bool endsInSilence = run < longestRun && peakAt(step + run) == nullptr;
    const int length = run - (endsInSilence ? 0 : static_cast<int>(minPadding));
    if (length < static_cast<int>(minFrames) || length > static_cast<int>(maxFrames)) {
        return step;
    }

    // The sound counts as sustained down to a share of the note's energy. At 0.15, a note of 200
    // has a floor of 30, while one of 1000 would have 150 and is held to 100.
    const double floor = std::min(peakAt(step)->energy() * minEnergyRatio, HIGHEST_SUSTAIN_FLOOR);
    int last = step;
    while (last + 1 < step + length && peakAt(last + 1)->energy() >= floor) {
        peakAt(++last)->setIsValid(true);
    }
    // The note also takes in its rise, all but the lowest step.
    for (int rise = stepOf(&findOnset(*peakAt(step), floor)) + 1; rise < step; ++rise) {
        peakAt(rise)->setIsValid(true);
    }
    return last;
}

} // namespace cadenzo
