#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/media/MusicLibrary.h"

namespace platform {

/// The device's own player: one song at a time, at a volume of its own that the app's mute does not reach.
class MusicPlayer : public Object {
public:
    ~MusicPlayer() override { stop(); }

    /// Replaces what was playing; false when the song cannot be played. The song sounds from the next frame on, so a
    /// pause in this frame holds it at its first sample.
    bool play(const LibrarySong& song);
    void pause();
    void resume();
    void stop();
    void setVolume(double volume);

    /// The seconds into the song that are being heard. An `IOError` without a song, or when it broke off.
    double position() const;
    /// Whether the last of the song has been heard. In a truncated file that comes before its listed length.
    bool hasEnded() const { return _channel && _channel->hasEnded() && !_channel->hasFailed(); }

private:
    Ref<SoundChannel> _channel;
    double _duration = 0;
    double _volume = 1;
    bool _isPaused = false;
};

} // namespace platform
