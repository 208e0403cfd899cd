#pragma once

#include "cadenzo/av/SoundItem.h"
#include "vantor/data/lists/DescriptiveListItemData.h"

namespace cadenzo {

class BaseSongData;
class SongSlotData;

/// One row of the song list: a song of the device or a built-in one, with what its record says.
class SongListItem : public DescriptiveListItemData {
public:
    /// The text formats of a row's title and of its second line.
    static constexpr const char* FONT_SONG_NAME_LEFT = "FONT_SONG_NAME_LEFT";
    static constexpr const char* FONT_SONG_DESCRIPTIVE_LEFT = "FONT_SONG_DESCRIPTIVE_LEFT";
    static constexpr uint32_t FONT_SONG_COLOR = 0xE5FFF6;
    /// The artist or album of a song that names none.
    static constexpr const char* UNKNOWN = "<unknown>";

    /// A row's texts in lower case, for searching and sorting.
    struct Keys {
        std::string title;
        std::string albumTitle;
        std::string artist;
    };

    /// A built-in song, or with no `storage` a blank row for `setSoundItem`.
    explicit SongListItem(Texture* texture = nullptr, const std::string& title = {}, const std::string& artist = {},
                          const std::string& albumTitle = {}, double duration = 0, BaseSongData* storage = nullptr);

    /// Makes it the row of a device song. A second row for the same uri is a duplicate.
    SongListItem* setSoundItem(const SoundItem& item);

    /// -1 for a built-in song.
    int32_t soundId() const { return _song.Id; }
    const std::string& title() const { return _song.title; }
    const std::string& artist() const { return _song.artist; }
    const std::string& albumTitle() const { return _song.albumTitle; }
    double duration() const { return _song.duration; }
    const Keys& keys() const { return _keys; }
    /// Null without one. Only the cover asked for last is kept.
    Texture* coverArt() const;

    /// A row's own song, when an earlier row took its uri; else null.
    const SoundItem* duplicatedItem() const { return _isDuplicated ? &_song : nullptr; }
    bool isDuplicated() const { return duplicatedItem() != nullptr; }
    bool isSupported() const { return !_isDuplicated && !_song.isCloud; }
    /// For a device song this makes a new object, which stops the preview.
    Ref<BaseSongData> songData() const;

    /// Looks the record up again; the values below follow the one that was found.
    SongSlotData* getSlotData();
    /// 0, which reads as "Unknown", until a play has given a result.
    int32_t actualDifficulty() const;
    int difficultyScale() const;
    int32_t rank() const;
    double lastDate() const;
    double bestScore() const;

    bool hasBeatsRecord() const;
    void removeBeatsRecord();

    Ref<DisplayObject> defaultAccessoryFactory(IListItemData* item) override;

private:
    void describe(const SoundItem& song);

    SoundItem _song;
    Keys _keys;
    bool _isDeviceSong = false;
    bool _isDuplicated = false;
    Ref<SongSlotData> _record;
};

} // namespace cadenzo
