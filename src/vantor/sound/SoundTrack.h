#pragma once

#include "platform/audio/Sound.h"
#include "vantor/Prelude.h"

namespace vantor {

/// A named place to play sounds at one volume. It controls only its latest channel; earlier ones play on.
class SoundTrack : public Object {
public:
    static constexpr const char* BGM_TRACK = "BGM_TRACK";
    static constexpr const char* NORMAL_SFX_TRACK = "NORMAL_SFX_TRACK";
    static constexpr const char* LEFT_SFX_TRACK = "LEFT_SFX_TRACK";
    static constexpr const char* RIGHT_SFX_TRACK = "RIGHT_SFX_TRACK";
    static constexpr const char* TEST_VOLUME_TRACK = "TEST_VOLUME_TRACK";

    explicit SoundTrack(double volumeMultiplier = 1, double volume = 1, double pan = 0)
        : _volumeMultiplier(volumeMultiplier), _volume(volume), _pan(pan) {}

    double volumeMultiplier() const { return _volumeMultiplier; }
    void setVolumeMultiplier(double value);

    Sound* currentSound() const { return _currentSound; }
    SoundChannel* currentSoundChannel() const { return _currentSoundChannel; }

    /// `startTime` is in seconds. Null when there is no channel to be had.
    SoundChannel* play(Sound* sound, double startTime = 0, int loops = 0);
    void stop();
    /// Forgets the latest channel without stopping it.
    void dispose() { _currentSoundChannel.reset(); }

private:
    SoundTransform soundTransform() const { return {_volume * _volumeMultiplier, _pan}; }

    double _volumeMultiplier;
    double _volume;
    double _pan;
    Ref<Sound> _currentSound;
    Ref<SoundChannel> _currentSoundChannel;
};

} // namespace vantor
