/*
 * Plays the song's sound and tells the time by it, in seconds. Until the channel has started,
 * soundPosition() gives the frame-counted _time; after that it gives the channel's position plus
 * delayDuration(). The sound starts that long after the first update(), so the two clocks meet.
 * playFrom() sets _soundChannel before _isCallPlaySound, so the flag guards reads of the channel.
 */
#include "cadenzo/data/songs/BaseSongData.h"

#include "cadenzo/game/CoreScript.h"
#include "vantor/sound/SoundManager.h"

namespace cadenzo {

namespace {

/// A note reaches the hit line this many seconds before its beat is heard.
constexpr double NOTE_HEAD_START = 0.015;

} // namespace

Sound* BaseSongData::source() const {
    return _mp3->source();
}

double BaseSongData::delayDuration() const {
    return std::max(0.0, script->gameMode()->actualTouchDuration()) + NOTE_HEAD_START;
}

// Turns the channel's milliseconds into seconds, or gives -1 after a failure. The channel must
// exist.
double BaseSongData::musicPosition() const {
    return _soundChannel->hasFailed() ? -1 : _soundChannel->position() / 1000;
}

double BaseSongData::soundPosition() {
    if (!_isCallPlaySound) {
        return _time;
    }
    const double position = musicPosition();
    if (position < 0) {
        failPlayback();
        return _time;
    }
    return position + delayDuration();
}

// Whole seconds are compared, so a duration of 180.9 counts as reached at 180.0.
bool BaseSongData::hasMusicReached(double duration) const {
    const double position = _isCallPlaySound ? musicPosition() : -1;
    return position >= 0 && std::floor(position) >= std::floor(duration);
}

bool BaseSongData::isSoundComplete() const {
    // A sound's length can count padding that is never played.
    const bool hasEnded = _soundChannel && _soundChannel->hasEnded() && !_soundChannel->hasFailed();
    return hasEnded || hasMusicReached(_mp3->duration());
}

void BaseSongData::playSound() {
    playFrom(0);
}

void BaseSongData::pauseSound() {
    if (_soundChannel) {
        SoundManager::currentManager()->stopTrack(SoundTrack::BGM_TRACK);
        // Keeping the furthest position stops a channel that reports less once stopped from moving
        // the resume point back.
        _pausePosition = std::max(_pausePosition, _soundChannel->position());
    }
}

void BaseSongData::resumeSound() {
    if (_soundChannel && _soundChannel->isStopped()) {
        playFrom(_pausePosition);
    }
}

void BaseSongData::playFrom(double milliseconds) {
    SoundChannel* channel =
        SoundManager::currentManager()->playSoundOnTrack(SoundTrack::BGM_TRACK, source(), 0, milliseconds / 1000);
    if (channel == nullptr) {
        exitGame();
        return;
    }
    _soundChannel = channel;
    _isCallPlaySound = true;
}

} // namespace cadenzo
