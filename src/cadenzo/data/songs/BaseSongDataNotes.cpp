/*
 * Prepares a song's beats and turns them into notes as the song runs. reduceTightBeats() eases
 * beats that follow too closely, and createChordBeats() marks chords and may drop reduced beats.
 * update() walks the list with _beatIndex and hands each beat that is due to spawnNotes(), which
 * may add a chord through spawnChord(). Beats are timed in spectrum steps, which timeOf() turns
 * into seconds.
 */
#include "cadenzo/data/songs/BaseSongData.h"

#include "cadenzo/data/Constants.h"
#include "cadenzo/game/CoreScript.h"
#include "cadenzo/game/hierachy/BaseBeatAnchor.h"
#include "cadenzo/sound/beat/SpectrumSteps.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweener.h"
#include "vantor/util/Statistic.h"
#include "vantor/util/XORShiftStar32.h"

namespace cadenzo {

namespace {

constexpr double STEPS_PER_SECOND = SpectrumSteps::PER_SECOND;
constexpr double CHORD_CHANCE = 0.3;
constexpr double DOUBLE_CHORD_CHANCE = 0.2;
constexpr int RANDOM_TRACK_SEEDS = 9999;

/// The steps from its start for which a beat keeps the player busy.
double reachOf(const Beat& beat, int numFrame, uint32_t minLongSpan) {
    constexpr uint32_t MOST_COUNTED_TAPS = 3;
    constexpr double SECONDS_PER_TAP = 0.2;
    // A series of 3 taps counts as 2 gaps of 0.2 seconds, so 0.4 seconds of steps; one of more
    // than 3 counts its real span.
    if (beat.numBeats() > MOST_COUNTED_TAPS) {
        return beat.seriesTimeIndexSpan() + numFrame / 2.0;
    }
    if (beat.numBeats() > 1) {
        return (beat.numBeats() - 1) * SECONDS_PER_TAP * STEPS_PER_SECOND;
    }
    return beat.timeIndexSpan() < minLongSpan ? 1 : beat.timeIndexSpan() + STEPS_PER_SECOND / 2;
}

} // namespace

void BaseSongData::createChordBeats(BeatList& beats) {
    const bool isRandom = script->gameMode()->hasRandomTrack();
    // Seeded by the full count of beats, a song gets the same chords each time, unless the mode
    // asks for random tracks.
    XORShiftStar32 chance(isRandom ? toUint32(Runtime::current().random() * RANDOM_TRACK_SEEDS)
                                   : static_cast<uint32_t>(beats.size()));
    // With an empty list, size() - 1 below would wrap round to a huge index.
    if (beats.empty()) {
        return;
    }
    // Reduced beats take their draws too, so that the chords are the same at any intensity.
    for (size_t i = beats.size() - 1; i >= 1; --i) {
        beats[i].hasChord |= chance.random() < CHORD_CHANCE;
    }
    if (!isIntense()) {
        beats.erase(std::remove_if(beats.begin() + 1, beats.end(), std::mem_fn(&Beat::isReduced)), beats.end());
    }
}

double BaseSongData::timeOf(const Beat& beat) {
    return beat.startTimeIndex() / STEPS_PER_SECOND;
}

void BaseSongData::update(double curPosition) {
    const int step = script->timer()->totalElapseFrames();
    if (!std::exchange(_hasPlayedSound, true)) {
        _lastStep = step;
        Tweener::delayedCall(this, delayDuration(), [this] { playSound(); });
    }
    if (isAllBeatsOut()) {
        return;
    }
    for (; !isAllBeatsOut(); ++_beatIndex) {
        const Beat& beat = _beats[_beatIndex];
        const double time = timeOf(beat);
        // Beats are taken in list order, so the first one still ahead ends the walk.
        if (time > curPosition) {
            break;
        }
        spawnNotes(beat, curPosition - time);
    }
    _time += (step - std::exchange(_lastStep, step)) * script->timer()->frameDuration();
}

void BaseSongData::spawnNotes(const Beat& beat, double lateness) {
    const BaseBeatAnchor* note =
        script->addAnchorToTrack(beat, script->gameMode()->createBeatAnchor(beat, false), lateness);
    if (note == nullptr) {
        return;
    }
    if (beat.hasChord) {
        spawnChord(beat, lateness, note->trackIndex);
    }
    // The energy window runs ahead of the notes: with a maxLength of 20, spawning beat 5 adds beat
    // 25. Near the end nothing is added.
    if (const size_t entering = _beatIndex + _statBeat->maxLength(); entering < _beats.size()) {
        _statBeat->addNumber(_beats[entering].peakEnergy());
    }
}

void BaseSongData::spawnChord(const Beat& beat, double lateness, int mainLane) {
    BaseGameMode* mode = script->gameMode();
    const int count = Constants::RNG().random() < DOUBLE_CHORD_CHANCE ? 2 : 1;
    int previousLane = mainLane;
    for (int i = 0; i < count; ++i) {
        // Drawing from `count` fewer lanes leaves room to step past the taken ones. With 4 tracks
        // and 1 extra note the draw is 0 to 2, and a main lane of 2 pushes a 2 on to 3.
        int lane = toInt32((static_cast<int>(mode->numTrack()) - count) * Constants::RNG().random());
        while (lane == mainLane || lane == previousLane) {
            ++lane;
        }
        script->addAnchorToTrack(beat, mode->createBeatAnchor(beat, true), lateness, lane);
        previousLane = lane;
    }
}

double BaseSongData::estimateEndTimespan(const Beat& beat) {
    const double start = beat.startTimeIndex();
    return beat.numBeats() > 1 ? start + beat.seriesTimeIndexSpan() : start + beat.timeIndexSpan();
}

// Goes backward, so a changed `previous` is judged in its new form as the next `current`, and an
// erase moves only beats already visited. A tight pair gets at most one change, from the first
// case that fits.
void BaseSongData::reduceTightBeats(BeatList& beats, int numFrame, uint32_t minLongBeatTimeIndexSpan) {
    constexpr double REST_AFTER_LONG_BEAT = STEPS_PER_SECOND / 4;
    constexpr double LEAST_DELAY = 3;
    constexpr double LEAST_GAP = 7;
    for (int i = static_cast<int>(beats.size()) - 2; i >= 1; --i) {
        Beat& previous = beats[i - 1];
        Beat& current = beats[i];
        const double gap = static_cast<double>(current.startTimeIndex()) - previous.startTimeIndex();
        if (!previous.isValid() || !current.isValid() ||
            gap - reachOf(previous, numFrame, minLongBeatTimeIndexSpan) > numFrame) {
            continue;
        }
        if (previous.numBeats() > 1) {
            previous.removeTailBeat();
        } else if (previous.timeIndexSpan() >= minLongBeatTimeIndexSpan) {
            // For a span of 30 and a gap of 20, the cut is 10 steps plus a quarter of a second.
            // The floor of 0 keeps a negative cut from becoming a huge unsigned one.
            previous.shortenEndTimeIndex(
                toUint32(std::max(previous.timeIndexSpan() - gap + REST_AFTER_LONG_BEAT, 0.0)));
        } else if (current.numBeats() > 1) {
            // A stored series has a count but no chain.
            if (const Beat* rest = current.removeHeaderBeat()) {
                // Copied through a temporary, since overwriting current may destroy the chain that
                // rest points into.
                current = Beat(*rest);
            }
        } else if (current.timeIndexSpan() >= minLongBeatTimeIndexSpan) {
            // A gap of 2 delays the start by 5 steps, a gap of 6 by the least, 3.
            current.delayStartTimeIndex(toUint32(std::max(LEAST_DELAY, LEAST_GAP - gap)));
        } else {
            previous.setNextBeat(current);
            beats.erase(beats.begin() + i);
        }
    }
}

} // namespace cadenzo
