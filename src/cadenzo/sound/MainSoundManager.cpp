/*
 * Registers the game's sounds by name and plays them on two tracks, one for music and one for
 * effects. The static methods go through the current manager and look sounds up by the names that
 * the constructor registered, so they depend on it having run.
 */
#include "cadenzo/sound/MainSoundManager.h"

#include "cadenzo/av/AVCenter.h"
#include "platform/core/Runtime.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace cadenzo {

namespace {

// A large but finite repeat count that stands for looping without end.
constexpr int ENDLESS_LOOPS = 9999;
constexpr const char* CLICK_ASSET = "sounds/click.mp3";

constexpr std::pair<const char*, const char*> SOUND_ASSETS[] = {
    {MainSoundManager::SFX_NEW_RECORD, "sounds/chime.mp3"},
    {MainSoundManager::SFX_Switch_Song, "sounds/switch-song.mp3"},
    {MainSoundManager::SFX_Start_Song, "sounds/fanfare.mp3"},
    {MainSoundManager::SFX_ANALYSIS_COMPLETE, "sounds/alert.mp3"},
    {MainSoundManager::SFX_Win, "sounds/success.mp3"},
    {MainSoundManager::SFX_Loss, "sounds/power-down.mp3"},
    {MainSoundManager::SFX_Loss_Static, "sounds/static.mp3"},
    {MainSoundManager::LOOP_LOADING1, "sounds/loop-1.mp3"},
    {MainSoundManager::LOOP_LOADING2, "sounds/loop-2.mp3"},
    {MainSoundManager::LOOP_LOADING3, "sounds/loop-3.mp3"},
    {MainSoundManager::LOOP_LOADING4, "sounds/loop-4.mp3"},
    {MainSoundManager::LOOP_LOADING5, "sounds/loop-5.mp3"},
    {MainSoundManager::LOOP_LOADING6, "sounds/loop-6.mp3"},
    {MainSoundManager::BGM_THEME, "sounds/theme.mp3"},
};

// Answers null when nothing could be played; playThemeBGM relies on that.
SoundChannel* loopBGM(const char* name) {
    SoundManager* manager = SoundManager::currentManager();
    return manager->playSoundOnTrackWith(SoundTrack::BGM_TRACK, name, 0, 0, ENDLESS_LOOPS);
}

} // namespace

MainSoundManager::MainSoundManager(AVCenter* avCenter) : _avCenter(avCenter) {
    for (const auto& [name, asset] : SOUND_ASSETS) {
        addSound(name, Sound::fromAsset(asset));
    }
    // Without a current theme the click sound is skipped, and nothing here sets it later.
    if (DefaultTheme* theme = DefaultTheme::CurrentTheme()) {
        theme->soundClick = Sound::fromAsset(CLICK_ASSET);
    }
}

void MainSoundManager::playThemeBGM() {
    if (loopBGM(BGM_THEME) == nullptr) {
        GUIUtil::createAlertWithBack(_LOCALE_ALERT_MESSAGE_ON_NO_EARPHONE(), _LOCALE_ALERT_TITLE_ON_NO_EARPHONE());
    }
}

void MainSoundManager::playLoadingBGM() {
    // Scales a fraction below 1 to an index from 0 to 5: 0.5 * 6 gives 3, which is LOOP_LOADING4.
    // A null channel is ignored, so no alert appears here.
    loopBGM(LOOP_LOADINGS.at(toUint32(Runtime::current().random() * LOOP_LOADINGS.size())));
}

void MainSoundManager::stopBGM() {
    currentManager()->stopTrack(SoundTrack::BGM_TRACK);
}

void MainSoundManager::playSFX(std::string_view name) {
    currentManager()->playSoundOnTrackWith(SoundTrack::NORMAL_SFX_TRACK, name);
}

void MainSoundManager::setTrackVolume(std::string_view trackName, double volumeMultiplier) {
    // The base class handles every track; only the music volume goes on to the device's player,
    // and only where that is supported.
    SoundManager::setTrackVolume(trackName, volumeMultiplier);
    if (trackName == SoundTrack::BGM_TRACK && AVCenter::isSupportedNow()) {
        _avCenter->setVolume(volumeMultiplier);
    }
}

} // namespace cadenzo
