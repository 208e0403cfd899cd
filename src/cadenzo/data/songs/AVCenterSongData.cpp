/*
 * Runs a library song's play through the player behind `_center`, with beats from the cache when
 * it has them. `init` has to come first: it hands the song to the player and readies the analysis
 * that `getLoaders` adds when no beats are stored. During the play, `soundPosition` also notices
 * music that ends before its beats do.
 */
#include "cadenzo/data/songs/AVCenterSongData.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/sound/beat/SoundSpectrum.h"
#include "vantor/data/settings/SettingManager.h"

namespace cadenzo {

namespace {

constexpr double DURATION_WITHOUT_ITEM = 187;

} // namespace

AVCenterSongData::AVCenterSongData(std::optional<SoundItem> soundItem)
    : BaseSongData(std::move(soundItem)), _center(Constants::AV_CENTER_ANE()) {
    if (_soundItem) {
        _title = _soundItem->title;
        _url = _soundItem->uri;
    }
    _center->stopSound();
}

Ref<BaseSongData> AVCenterSongData::clone() const {
    return make<AVCenterSongData>(_soundItem);
}

std::string AVCenterSongData::duration() const {
    return durationText(_soundItem ? _soundItem->duration : DURATION_WITHOUT_ITEM);
}

void AVCenterSongData::init() {
    // Throws when there is no item, so a song without one can show its duration but not be played.
    const SoundItem& item = _soundItem.value();
    // Playing and pausing at once gives the player its song but holds it silent; `playSound` later
    // only resumes it.
    _center->playSound(item.Id);
    _center->setVolume(SettingManager::CurrentManager()->BGMVolume());
    _center->pauseSound();

    createSpectrum();
    _spectrum->setSoundItem(_center, item);
    createDetection(item.duration);
}

BaseSongData::Loaders AVCenterSongData::getLoaders() {
    // The beats have to be in place before `loadersAfter`, which looks at them to decide whether
    // to analyse.
    _beats = SaveSlotManager::CURRENT_MANAGER()->getFileBeats(_url);
    return loadersAfter({});
}

void AVCenterSongData::preparation() {
    BaseSongData::preparation();
    // Stored beats outlive their file. Say so now, before the play is paid for.
    if (musicPosition() < 0) {
        failPlayback();
    }
}

void AVCenterSongData::saveBeats(bool isIntense) {
    SaveSlotManager::CURRENT_MANAGER()->saveBeatsOnFile(_url, isIntense, _beats);
}

double AVCenterSongData::musicPosition() const {
    return _center->getPosition();
}

double AVCenterSongData::soundPosition() {
    const double position = BaseSongData::soundPosition();
    // Before the start, or in the song's last second, an ended sound is no fault. If the clock
    // rests at 122 and the last beat is due at 180, the play is halted.
    const bool isCutShort = _isCallPlaySound && _center->hasSoundEnded() && !isSoundComplete();
    // The clock rests here for good. Beats beyond it are from before the file was truncated, and would never come.
    if (isCutShort && hasValidBeats() && timeOf(_beats.back()) > position) {
        // The alert comes before the file work, which may throw. Later calls find the url gone
        // from the cache and write nothing.
        failPlayback();
        forgetStoredBeats();
    }
    return position;
}

void AVCenterSongData::forgetStoredBeats() const {
    if (SaveSlotManager* store = SaveSlotManager::CURRENT_MANAGER(); store->hasFileBeats(_url)) {
        store->writeFileBeats(store->removeFileBeats(nullptr, _url));
    }
}

bool AVCenterSongData::isSoundComplete() const {
    return _soundItem && hasMusicReached(_soundItem->duration);
}

void AVCenterSongData::playSound() {
    // Set first, because `resumeSound` does nothing without it. That keeps a resume during the
    // lead-in from starting the music early.
    _isCallPlaySound = true;
    resumeSound();
}

void AVCenterSongData::pauseSound() {
    _center->pauseSound();
}

void AVCenterSongData::resumeSound() {
    if (_isCallPlaySound) {
        _center->resumeSound();
    }
}

void AVCenterSongData::stopSound() {
    _center->stopSound();
}

} // namespace cadenzo
