#pragma once

#include "cadenzo/data/slots/SongSlotData.h"

#include <map>
#include <memory>
#include <set>

namespace pugi {
class xml_document;
}

namespace cadenzo {

class BaseGameMode;
class Beat;
class GameStat;

/// All that the game keeps per song, by the song's url: the records, the cache of analysed beats, and the beats of the
/// built-in songs.
///
/// A file that cannot be read is set aside under another name, the player is told, and the game goes on without it.
/// When a save fails, the player is told and the error is passed on.
class SaveSlotManager {
public:
    /// The beat cache as read from its file. It is too large to be kept between operations.
    using BeatDocument = std::shared_ptr<pugi::xml_document>;

    static constexpr const char* RECORD_FILE_NAME = "GameRecord";
    static constexpr const char* BEAT_FILE_NAME = "BeatRecord";
    static constexpr int BEAT_VERSION = 1;
    /// The cache is trimmed to this many songs before another is added.
    static constexpr std::size_t max_len = 150;

    static SaveSlotManager* CURRENT_MANAGER();

    SaveSlotManager();

    /// Null for a song that was never played.
    SongSlotData* getFileRecord(const std::string& url) const;
    /// Notes that the song is being played now.
    void saveMarkDate(const std::string& url);
    void saveFileRecord(const std::string& url, const BaseGameMode* gameMode, const GameStat* stat);
    void loadRecordsOnFile();

    /// The beats of a built-in song; none for any other.
    std::vector<Beat> getLocalBeats(const std::string& url) const;

    bool hasFileBeats(const std::string& url) const { return _fileBeatLists.contains(url); }
    /// The cached beats; none when the song has to be analysed.
    std::vector<Beat> getFileBeats(const std::string& url);
    /// Whether the analysis found the song rich in beats; true until its beats have been read or saved.
    bool getIsIntense(const std::string& url) const;
    void saveBeatsOnFile(const std::string& url, bool isIntense, const std::vector<Beat>& beats);
    /// Takes the song out of `document`, which is read from the file when it is null. Nothing is written.
    BeatDocument removeFileBeats(BeatDocument document, const std::string& url);
    void writeFileBeats(const BeatDocument& document);
    void loadBeatsOnFile();

private:
    void loadBeatsOnScript();
    void writeRecords() const;
    BeatDocument readBeatsXML();
    BeatDocument limitXMLSize();

    Ref<GroupSongSlotData> _fileRecordGroup;
    BeatDocument _localBeats;
    std::set<std::string> _fileBeatLists;
    std::map<std::string, bool> _intenseDict;
    /// A cache that cannot be set aside fails at every read, but the player is told only once.
    bool _isCacheUnreadable = false;
};

} // namespace cadenzo
