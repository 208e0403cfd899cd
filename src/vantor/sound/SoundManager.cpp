/*
 * Keeps named sounds and named tracks, and plays the sounds on the tracks. One manager is current
 * at a time, and constructing another disposes the one before it. Sounds have to be added before
 * they are played by name, whereas tracks come into being on first use. Muting is shared by all
 * managers and acts on the mixer, not on the tracks.
 */
#include "vantor/sound/SoundManager.h"

#include "platform/audio/Mixer.h"
#include "platform/display/Engine.h"

namespace vantor {

namespace {

// This reference keeps the latest manager alive until another one takes its place.
Ref<SoundManager> current;
bool isMuted = false;

} // namespace

std::string SoundManager::_LOCALE_ALERT_MESSAGE_ON_NO_EARPHONE() {
    return SharedText("Ensure your earphone is plugged.")() + "\n\n" +
           SharedText("Or sound cannot be analyzed and game cannot be started.")();
}

SoundManager::SoundManager(bool isDebug) : _isDebug(isDebug) {
    // The former manager lets go of its sounds and tracks before the new one becomes current.
    if (current) {
        current->dispose();
    }
    current = this;
}

SoundManager* SoundManager::currentManager() {
    return current;
}

bool SoundManager::isMute() {
    return isMuted;
}

void SoundManager::setIsMute(bool value) {
    // Setting the same value again leaves the mixer alone. Unmuting sets the full volume of 1, not
    // an earlier level.
    if (std::exchange(isMuted, value) != value) {
        Mixer::current().setVolume(value ? 0 : 1);
    }
}

void SoundManager::addSound(const std::string& name, Sound* sound) {
    // When the name is taken, emplace() keeps the sound already there and the call throws.
    if (!_soundList.emplace(name, sound).second) {
        throw Error("Duplicated sound name.");
    }
    if (_isDebug && sound != nullptr) {
        trace("{} \tDuration {}", name, numberToText(sound->length()));
    }
}

Sound* SoundManager::getSound(std::string_view name) const {
    const auto found = _soundList.find(name);
    return found == _soundList.end() ? nullptr : found->second.get();
}

SoundTrack* SoundManager::getTrack(std::string_view name) {
    // The lookup inserts an empty entry for an unknown name, and the next lines fill it. A volume
    // can therefore be set on a track before anything has played on it.
    Ref<SoundTrack>& track = _trackList[std::string(name)];
    if (!track) {
        track = make<SoundTrack>();
    }
    return track;
}

void SoundManager::addTrack(std::string_view name, SoundTrack* track) {
    // Unlike addSound(), a name in use is accepted and its track replaced.
    _trackList[std::string(name)] = track;
}

SoundChannel* SoundManager::playSoundOnTrack(std::string_view trackName, Sound* sound, double delay, double startTime,
                                             int loops) {
    if (sound == nullptr) {
        throw Error();
    }
    SoundTrack* track = getTrack(trackName);
    // Background music gives way to the new piece; on other tracks nothing is stopped here.
    if (trackName == SoundTrack::BGM_TRACK) {
        track->stop();
    }
    if (delay > 0) {
        throw Error();
    }
    return track->play(sound, startTime, loops);
}

SoundChannel* SoundManager::playSoundOnTrackWith(std::string_view trackName, std::string_view soundName, double delay,
                                                 double startTime, int loops) {
    // An unknown name makes getSound() return null, on which playSoundOnTrack() throws.
    return playSoundOnTrack(trackName, getSound(soundName), delay, startTime, loops);
}

SoundChannel* SoundManager::playClipSoundOnTrack(std::string_view trackName, Sound* sound, double delay,
                                                 double startTime, double duration, int loops) {
    SoundChannel* channel = playSoundOnTrack(trackName, sound, delay, startTime, loops);
    // A duration of NaN means no early stop. Otherwise the time runs on the main juggler from this
    // call.
    if (channel != nullptr && !std::isnan(duration)) {
        mainJuggler()->delayCall(channel, duration, [channel] { channel->stop(); });
    }
    return channel;
}

void SoundManager::setTrackVolume(std::string_view trackName, double volumeMultiplier) {
    getTrack(trackName)->setVolumeMultiplier(volumeMultiplier);
}

void SoundManager::stopTrack(std::string_view trackName) {
    getTrack(trackName)->stop();
}

void SoundManager::dispose(bool /*stopTracks*/) {
    // The tracks are disposed while the list still holds them. Afterwards getTrack() would create
    // new ones, so the manager can be filled again.
    for (const auto& [name, track] : _trackList) {
        track->dispose();
    }
    _soundList.clear();
    _trackList.clear();
}

} // namespace vantor
