/*
 * Serves a song whose MP3 is an asset and whose beats are looked up by _url. init() fills _mp3
 * from the asset. getLoaders() reports it complete without starting a load, so init() must come
 * first.
 */
#include "cadenzo/data/songs/EmbedSongData.h"

#include "cadenzo/data/slots/SaveSlotManager.h"

namespace cadenzo {

EmbedSongData::EmbedSongData(std::string title, std::string url, std::string soundAsset,
                             std::optional<SoundItem> soundItem)
    : BaseSongData(std::move(soundItem)), _soundAsset(std::move(soundAsset)) {
    _title = std::move(title);
    _url = std::move(url);
}

Ref<BaseSongData> EmbedSongData::clone() const {
    return make<EmbedSongData>(_title, _url, _soundAsset, _soundItem);
}

void EmbedSongData::init() {
    _mp3->loadFrom(Sound::fromAsset(_soundAsset));
    createSpectrum();
}

BaseSongData::Loaders EmbedSongData::getLoaders() {
    _beats = SaveSlotManager::CURRENT_MANAGER()->getLocalBeats(_url);
    onLoadComplete(_mp3);
    return loadersAfter({});
}

// Overridden so that a copy stays a tutorial.
Ref<BaseSongData> TutorialSongData::clone() const {
    return make<TutorialSongData>(_title, _url, _soundAsset, _soundItem);
}

} // namespace cadenzo
