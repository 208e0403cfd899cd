/*
 * Plays one library song at a time through a mixer channel. `play` opens the file, hands the mixer
 * a paused channel and posts the `resume` that makes it sound. The other methods act on
 * `_channel`, which is empty before the first song and after `stop`; pausing, resuming and setting
 * the volume then change only the stored state. `_volume` carries over to the next song.
 */
#include "platform/media/MusicPlayer.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/PcmStream.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

/// A listed length may count the encoder's padding, which is never played.
constexpr double MOST_PADDING_SECONDS = 0.25;

} // namespace

bool MusicPlayer::play(const LibrarySong& song) {
    stop();
    Ref<SoundChannel> channel;
    try {
        channel = make<SoundChannel>(std::make_unique<PcmStream>(AudioData(song.file)));
    } catch (const IOError& error) {
        trace("[Music] Cannot play {}: {}", song.file.native(), error.what());
        return false;
    }
    channel->ignoresGlobalVolume = true;
    channel->setSoundTransform({_volume});
    // Paused before the mixer gets it, so nothing sounds until the posted call, which leaves it
    // paused if `pause` came first.
    channel->pause();
    if (!Mixer::current().play(channel)) {
        return false;
    }
    _channel = channel;
    _duration = song.duration;
    _isPaused = false;
    Runtime::current().post(this, [this] {
        if (!_isPaused) {
            resume();
        }
    });
    return true;
}

void MusicPlayer::pause() {
    _isPaused = true;
    if (_channel) {
        _channel->pause();
    }
}

void MusicPlayer::resume() {
    _isPaused = false;
    if (_channel) {
        _channel->resume();
    }
}

void MusicPlayer::stop() {
    if (_channel) {
        _channel->stop();
        _channel.reset();
    }
}

void MusicPlayer::setVolume(double volume) {
    _volume = std::min(volume, 1.0);
    if (_channel) {
        _channel->setSoundTransform({_volume});
    }
}

double MusicPlayer::position() const {
    if (!_channel || _channel->hasFailed()) {
        throw IOError("No song is playing.");
    }
    // The channel counts in milliseconds. With a listed length of 180 seconds, a song that ended
    // at 179.9 reports 180, while a truncated one that ended at 120 reports 120.
    const double heard = _channel->position() / 1000;
    // Whoever waits for the listed length must see it reached.
    return hasEnded() && heard > _duration - MOST_PADDING_SECONDS ? std::max(heard, _duration) : heard;
}

} // namespace platform
