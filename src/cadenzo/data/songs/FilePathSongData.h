#pragma once

#include "cadenzo/data/songs/BaseSongData.h"

namespace cadenzo {

/// A song that the game reads from an MP3 file itself, with its beats in the beat cache.
class FilePathSongData : public BaseSongData {
public:
    explicit FilePathSongData(const std::filesystem::path& file);

    Ref<BaseSongData> clone() const override;
    Loaders getLoaders() override;

protected:
    void saveBeats(bool isIntense) override;
};

} // namespace cadenzo
