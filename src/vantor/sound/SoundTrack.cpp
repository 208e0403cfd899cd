#include "vantor/sound/SoundTrack.h"

namespace vantor {

void SoundTrack::setVolumeMultiplier(double value) {
    if (std::exchange(_volumeMultiplier, value) != value && _currentSoundChannel) {
        _currentSoundChannel->setSoundTransform(soundTransform());
    }
}

SoundChannel* SoundTrack::play(Sound* sound, double startTime, int loops) {
    _currentSound = sound;
    _currentSoundChannel = sound->play(startTime * 1000, loops, soundTransform());
    return _currentSoundChannel;
}

void SoundTrack::stop() {
    if (_currentSoundChannel) {
        _currentSoundChannel->stop();
    }
}

} // namespace vantor
