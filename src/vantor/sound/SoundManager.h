#pragma once

#include "vantor/display/UiText.h"
#include "vantor/sound/SoundTrack.h"

namespace vantor {

/// The app's named sounds, and the named tracks that they play on. A track is made when it is first named.
class SoundManager : public Object {
public:
    static constexpr SharedText _LOCALE_ALERT_TITLE_ON_NO_EARPHONE{"Earphone needed"};
    static std::string _LOCALE_ALERT_MESSAGE_ON_NO_EARPHONE();

    /// Disposes the current manager and takes its place.
    explicit SoundManager(bool isDebug = false);

    /// Null before the first is made.
    static SoundManager* currentManager();

    /// Silences all tracks without changing their volumes.
    static bool isMute();
    static void setIsMute(bool value);

    /// Throws when the name is taken.
    void addSound(const std::string& name, Sound* sound);
    /// Null for an unknown name.
    Sound* getSound(std::string_view name) const;

    bool hasTrack(std::string_view name) const { return _trackList.contains(name); }
    SoundTrack* getTrack(std::string_view name);
    void addTrack(std::string_view name, SoundTrack* track);

    /// Times are in seconds. The music track stops what it was playing; on other tracks sounds overlap. Gives null when
    /// there is no channel to be had, and throws without a sound or with a delay.
    SoundChannel* playSoundOnTrack(std::string_view trackName, Sound* sound, double delay = 0, double startTime = 0,
                                   int loops = 0);
    SoundChannel* playSoundOnTrackWith(std::string_view trackName, std::string_view soundName, double delay = 0,
                                       double startTime = 0, int loops = 0);
    /// Also stops the sound after `duration`, if one is given.
    SoundChannel* playClipSoundOnTrack(std::string_view trackName, Sound* sound, double delay = 0, double startTime = 0,
                                       double duration = NaN, int loops = 0);

    virtual void setTrackVolume(std::string_view trackName, double volumeMultiplier);
    void stopTrack(std::string_view trackName);

    /// Drops every sound and track. What is playing plays on, whatever the flag says.
    void dispose(bool stopTracks = true);

private:
    bool _isDebug;
    std::map<std::string, Ref<Sound>, std::less<>> _soundList;
    std::map<std::string, Ref<SoundTrack>, std::less<>> _trackList;
};

} // namespace vantor
