#pragma once

#include "cadenzo/data/songs/BaseSongData.h"

namespace cadenzo {

/// A song that ships with the game. Its beats come from the embedded beat record.
class EmbedSongData : public BaseSongData {
public:
    /// `soundAsset` is the MP3's place among the assets.
    EmbedSongData(std::string title, std::string url, std::string soundAsset, std::optional<SoundItem> soundItem = {});

    Ref<BaseSongData> clone() const override;
    bool isIntense() const override { return true; }
    bool hasPlayedSound() const override { return _hasPlayedSound; }

    void init() override;
    Loaders getLoaders() override;

protected:
    void saveBeats(bool /*isIntense*/) override {}

    std::string _soundAsset;
};

/// The built-in song that is played for free, with instructions.
class TutorialSongData : public EmbedSongData {
public:
    using EmbedSongData::EmbedSongData;

    Ref<BaseSongData> clone() const override;
};

} // namespace cadenzo
