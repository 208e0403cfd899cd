#include "support/ScriptedPlayer.h"

#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "vantor/display/screens/game/BaseGameScreen.h"

namespace support {

using namespace cadenzo;

namespace {

/// A tap is judged in the next logic step; this is that step and a half, so that the nearest one takes it.
constexpr double ANTICIPATION = 0.03;

/// The play's logic step, in which a note moves on before it judges the taps that came since the last one.
constexpr double STEP = 0.02;

bool awaitsHit(const BaseBeatAnchor* note) {
    return note->isActivated() && !note->isComplete();
}

BaseBeatAnchor* oldestAwaitingHit(const CoreScript& play) {
    BaseBeatAnchor* oldest = nullptr;
    for (const BaseGameTrack* lane : play.tracks()) {
        for (BaseBeatAnchor* note : lane->beats()) {
            if (awaitsHit(note) && (!oldest || note->elapseDuration() > oldest->elapseDuration())) {
                oldest = note;
            }
        }
    }
    return oldest;
}

} // namespace

CoreScript* currentPlay() {
    const BaseGameScreen* screen = find<BaseGameScreen>();
    return screen ? as<CoreScript>(screen->gameScript()) : nullptr;
}

void ScriptedPlayer::tapLane(int lane) {
    const char key = CoreScript::laneKeys(currentPlay()->gameMode()->numTrack()).at(lane);
    for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        KeyboardEvent event(type, key);
        Runtime::current().dispatchGuarded(event);
    }
}

BaseBeatAnchor* ScriptedPlayer::tapNextNoteAt(double fromLine) {
    const CoreScript* play = currentPlay();
    BaseBeatAnchor* note = nullptr;
    EXPECT_TRUE(advanceUntil([&] { return (note = oldestAwaitingHit(*play)) != nullptr; }));
    if (!note) {
        return nullptr;
    }
    // A frame is shorter than a step, so the tap can always go in just before the step that is nearest.
    const double line = play->gameMode()->actualTouchDuration();
    const auto isDue = [&] { return play->isFreezed() || note->elapseDuration() + STEP - line >= fromLine - STEP / 2; };
    EXPECT_TRUE(advanceUntil(isDue));
    tapLane(note->trackIndex);
    return note;
}

void ScriptedPlayer::playFrame() {
    const Ref<CoreScript> play = currentPlay();
    if (play && !play->isPaused()) {
        // A pause or a continue may have come between the frames.
        watch(*play);
        for (Sighting& seen : _sightings) {
            const bool canBeHit = !play->isFreezed() || seen.note->status() == BaseBeatAnchor::FREEZE_BEAT;
            const bool isDue = manualClock().seconds() + ANTICIPATION >= seen.arrival + lateness(seen.number);
            if (canBeHit && isDue && !std::exchange(seen.isTapped, true)) {
                tapLane(seen.note->trackIndex);
            }
        }
    }
    advanceFrames();
    if (play) {
        watch(*play);
    }
    if (onFrame) {
        onFrame();
    }
}

void ScriptedPlayer::watch(const CoreScript& play) {
    // A note that is younger than it was has left its lane and been reused.
    std::erase_if(_sightings, [](const Sighting& seen) {
        return !awaitsHit(seen.note) || seen.note->elapseDuration() < seen.elapsed;
    });
    for (const BaseGameTrack* lane : play.tracks()) {
        for (BaseBeatAnchor* note : lane->beats()) {
            const auto isThisNote = [note](const Sighting& seen) { return seen.note.get() == note; };
            if (awaitsHit(note) && std::ranges::none_of(_sightings, isThisNote)) {
                _sightings.push_back({note, static_cast<int>(_lanes.size())});
                _lanes.push_back(note->trackIndex);
            }
        }
    }
    for (Sighting& seen : _sightings) {
        seen.elapsed = seen.note->elapseDuration();
        if (seen.note->status() != BaseBeatAnchor::FREEZE_BEAT) {
            seen.arrival = manualClock().seconds() + play.gameMode()->actualTouchDuration() - seen.elapsed;
        }
    }
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& condition, double timeout) {
    const double deadline = manualClock().seconds() + timeout;
    while (!condition() && manualClock().seconds() < deadline) {
        playFrame();
    }
    return condition();
}

void ScriptedPlayer::playFor(double seconds) {
    playUntil([] { return false; }, seconds);
}

bool ScriptedPlayer::playToTheEnd() {
    return playUntil([] { return currentPlay() && currentPlay()->isCompleted(); });
}

} // namespace support
