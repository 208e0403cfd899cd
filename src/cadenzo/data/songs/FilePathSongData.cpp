/*
 * Serves a song straight from an MP3 on disk, whose path becomes _url and so is used to load the
 * sound, to find and save the beats, and to make a clone.
 */
#include "cadenzo/data/songs/FilePathSongData.h"

#include "cadenzo/data/slots/SaveSlotManager.h"

namespace cadenzo {

FilePathSongData::FilePathSongData(const std::filesystem::path& file) {
    _title = file.filename();
    _url = file;
}

Ref<BaseSongData> FilePathSongData::clone() const {
    return make<FilePathSongData>(_url);
}

BaseSongData::Loaders FilePathSongData::getLoaders() {
    _beats = SaveSlotManager::CURRENT_MANAGER()->getFileBeats(_url);
    return loadersAfter({_mp3->load(_url)});
}

void FilePathSongData::saveBeats(bool isIntense) {
    SaveSlotManager::CURRENT_MANAGER()->saveBeatsOnFile(_url, isIntense, _beats);
}

} // namespace cadenzo
