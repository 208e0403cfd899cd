/*
 * Cuts the peak track into beats, one for each run of notes, then thins, measures and ranks them.
 * `generatePeakBeats` fills the list that the refresh and the combining pass change in place; a
 * dropped beat stays in it as invalid until a getter leaves it out. Normalizing works on the
 * separate list `_beats`.
 */
#include "cadenzo/sound/beat/BeatAnalysis.h"

#include <algorithm>
#include <cmath>

namespace cadenzo {

namespace {

/// Longer beats are held notes, which are never combined.
constexpr uint32_t LONGEST_SHORT_BEAT = 10;

BeatList withValidOf(const BeatList& source, BeatList beats) {
    std::ranges::copy_if(source, std::back_inserter(beats), &Beat::isValid);
    return beats;
}

bool isShortAndValid(const Beat& beat) {
    return beat.isValid() && beat.timeIndexSpan() <= LONGEST_SHORT_BEAT;
}

/// Scales a measure so that its least among the valid beats is 0 and their mean is 1.
template <class Measure>
void normalize(BeatList& beats, Measure measure, void (Beat::*store)(double)) {
    // Valid measures of 2, 4 and 9 have a least of 2 and a mean of 5, and become 0, 2/3 and 7/3.
    // Invalid beats are scaled too but do not shape the scale, so theirs can be negative. With one
    // valid beat the mean equals the least, and 0 / 0 stores NaN for it.
    double least = std::numeric_limits<double>::max();
    double sum = 0;
    double count = 0;
    for (const Beat& beat : beats) {
        if (beat.isValid()) {
            least = std::min<double>(least, (beat.*measure)());
            sum += (beat.*measure)();
            ++count;
        }
    }
    for (Beat& beat : beats) {
        (beat.*store)(((beat.*measure)() - least) / (sum / count - least));
    }
}

} // namespace

void BeatAnalysis::generatePeakBeats() {
    _peakBeats.clear();
    for (int step = 0; step < numSteps(); ++step) {
        if (!isNote(peakAt(step))) {
            continue;
        }
        // Notes at steps 4, 5, 6 and 9 make two beats. Step -1 counts as empty, so the first note
        // opens a beat before `back` is used.
        if (!isNote(peakAt(step - 1))) {
            _peakBeats.emplace_back();
        }
        _peakBeats.back().addSample(*peakAt(step));
    }
}

void BeatAnalysis::refreshPeakBeatProperty(int peakEnergyDecimal) {
    const double roundFactor = std::pow(10.0, peakEnergyDecimal);
    for (Beat& beat : _peakBeats) {
        beat.refreshBeatProperty(roundFactor);
    }
}

BeatList BeatAnalysis::getValidPeakBeats(BeatList beats) const {
    return withValidOf(_peakBeats, std::move(beats));
}

BeatList BeatAnalysis::getValidBeats(BeatList beats) const {
    return withValidOf(_beats, std::move(beats));
}

void BeatAnalysis::combineAndClearPeakBeats(uint32_t combineTimeIndexSpan, uint32_t clearTimeIndexSpan,
                                            double minEnergyRatio) {
    // Going backwards, each beat is judged before the one ahead of it can be dropped. Close beats
    // of 100, 70 and 50 lose the 50 (below 56) and then the 70 (below 80); going forwards, the 50
    // would be left next to an invalid beat and stay.
    for (size_t count = _peakBeats.size(); count >= 2; --count) {
        Beat& earlier = _peakBeats[count - 2];
        Beat& later = _peakBeats[count - 1];
        if (!isShortAndValid(earlier) || !isShortAndValid(later)) {
            continue;
        }
        const uint32_t gap = later.startTimeIndex() - earlier.startTimeIndex();
        if (gap <= clearTimeIndexSpan && later.peakEnergy() < minEnergyRatio * earlier.peakEnergy()) {
            later.setIsValid(false);
        } else if (gap <= combineTimeIndexSpan) {
            earlier.setNextBeat(later);
        }
    }
}

void BeatAnalysis::normalizeBeats() {
    normalize(_beats, &Beat::peakEnergy, &Beat::setNormPeakEnergy);
    normalize(_beats, &Beat::timeIndexSpan, &Beat::setNormTimeIndexSpan);
}

std::vector<double> BeatAnalysis::calculateEnergySpan(BeatList beats, uint32_t numSegment) {
    sortBeats(beats, sortBeatByPeakEnergy);
    std::vector<double> energies;
    for (size_t segment = 0; segment + 1 < numSegment && !beats.empty(); ++segment) {
        // Works on a sorted copy. Ten beats in 4 segments give the energies at positions 0, 2 and
        // 5; fewer than 2 segments give none.
        energies.push_back(beats[beats.size() * segment / numSegment].peakEnergy());
    }
    return energies;
}

int BeatAnalysis::sortBeatByStartTimeIndex(const Beat* a, const Beat* b) {
    return a && b ? compare(a->startTimeIndex(), b->startTimeIndex()) : compare(!a, !b);
}

// NaN goes after all numbers, and two NaNs tie. Compared directly, NaN would tie with every
// number, which is no consistent order for a sort.
int BeatAnalysis::sortBeatByPeakEnergy(const Beat* a, const Beat* b) {
    // An unreadable stored energy is NaN, which must have a place of its own in the order.
    const auto key = [](const Beat* beat) { return std::pair(std::isnan(beat->peakEnergy()), beat->peakEnergy()); };
    return a && b ? compare(key(a), key(b)) : compare(!a, !b);
}

int BeatAnalysis::sortBeatByPeakTimeIndex(const Beat* a, const Beat* b) {
    return a && b ? compare(a->peakTimeIndex(), b->peakTimeIndex()) : compare(!a, !b);
}

void BeatAnalysis::sortBeats(BeatList& beats, int (*comparator)(const Beat*, const Beat*)) {
    std::ranges::stable_sort(beats, [=](const Beat& a, const Beat& b) { return comparator(&a, &b) < 0; });
}

} // namespace cadenzo
