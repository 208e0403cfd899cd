#pragma once

#include "cadenzo/Prelude.h"
#include "cadenzo/data/game/Rank.h"
#include "vantor/data/local/LBaseGroupSlotData.h"

namespace pugi {
class xml_node;
}

namespace cadenzo {

/// One song's record, under the song's url: when it was last played, and the result of its latest finished play,
/// whether or not that was its best.
class SongSlotData : public LBaseSlotData {
public:
    using LBaseSlotData::LBaseSlotData;

    /// Answers whether the record changed, which it always does.
    bool setRecord(double version, std::int32_t modeDifficulties, std::int32_t rank, std::uint32_t bestCombo,
                   double bestScore, std::int32_t perfect, std::int32_t nice, std::int32_t ok, std::int32_t miss,
                   std::int32_t mistake, std::int32_t action);
    void markDate() { _lastDate = std::floor(Date::now().time); }

    /// A missing attribute reads as 0.
    void fromXML(const pugi::xml_node& element);
    /// Appends a `record` element.
    void toXML(pugi::xml_node parent) const;

    /// 0 until there is a result.
    double _version = 0;
    double _lastDate = 0;
    std::int32_t _modeDifficulties = -1;
    double _bestScore = 0;
    std::int32_t _rank = RANK_UNKNOWN;
    std::uint32_t _bestCombo = 0;
    std::int32_t _perfect = 0;
    std::int32_t _nice = 0;
    std::int32_t _ok = 0;
    std::int32_t _miss = 0;
    std::int32_t _mistake = 0;
    /// The hits that the song required in that play.
    std::int32_t _action = 0;
};

/// The records of all songs, in the order in which they were first played.
class GroupSongSlotData : public LBaseGroupSlotData {
public:
    static constexpr const char* LOCAL_GROUP_SONG_SLOT_DATA = "GROUP_SONG_SLOT";

    GroupSongSlotData() : LBaseGroupSlotData(LOCAL_GROUP_SONG_SLOT_DATA, SLOT_A) {}

    /// Made when the song has none.
    SongSlotData* recordOf(const std::string& url) { return as<SongSlotData>(getChild(url)); }

    /// Reads the children of `root`. Of two with one key, the later counts.
    void fromXML(const pugi::xml_node& root);
    void toXML(pugi::xml_node root) const;

protected:
    IGameCenterSlotData* childFactory(const std::string& key) override;
};

} // namespace cadenzo
