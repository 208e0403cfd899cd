/*
 * Holds one song's description and the save record found under its uri. Both the constructor and
 * setSoundItem go through describe, which derives the search keys and the visible texts and then
 * looks the record up. Difficulty, rank, date and score are read from that kept record, while
 * questions about stored beats go to the save manager each time.
 */
#include "cadenzo/desk/components/SongListItem.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/AVCenterSongData.h"
#include "platform/core/Strings.h"
#include "vantor/display/GUIUtil.h"

#include <unordered_set>

namespace cadenzo {

SongListItem::SongListItem(Texture* texture, const std::string& title, const std::string& artist,
                           const std::string& albumTitle, double duration, BaseSongData* storage)
    : DescriptiveListItemData(texture, {}, {}, storage) {
    // Without storage the uri stays empty, and the row is blank until setSoundItem describes it
    // anew.
    describe({.Id = -1,
              .albumTitle = albumTitle,
              .artist = artist,
              .title = title,
              .duration = duration,
              .uri = storage ? storage->url() : ""});
}

SongListItem* SongListItem::setSoundItem(const SoundItem& item) {
    // Shared by all rows and never cleared, so the first row to claim a uri keeps it for the whole
    // run. A second call with the same uri marks its row as a duplicate, even if it is the same
    // row.
    static std::unordered_set<std::string> ID_LIST;
    _isDeviceSong = true;
    _isDuplicated = !ID_LIST.insert(item.uri).second;
    describe(item);
    return this;
}

void SongListItem::describe(const SoundItem& song) {
    _song = song;
    _keys = {toLower(song.title), toLower(song.albumTitle), toLower(song.artist)};
    _label = song.title;
    _description = song.artist + " - " + song.albumTitle;
    // Needs the uri of the new song, so it must come after _song is set.
    getSlotData();
}

Texture* SongListItem::coverArt() const {
    AVCenter* library = Constants::AV_CENTER_ANE();
    return _isDeviceSong && library->isSupported() ? library->getAlbumArt(soundId()) : nullptr;
}

Ref<BaseSongData> SongListItem::songData() const {
    if (_isDeviceSong) {
        return make<AVCenterSongData>(_song);
    }
    return storage().object<BaseSongData>();
}

SongSlotData* SongListItem::getSlotData() {
    // The getters below read this kept record and do not search for themselves. If none was found,
    // a record created later shows up only after another call.
    _record = SaveSlotManager::CURRENT_MANAGER()->getFileRecord(_song.uri);
    return _record;
}

int32_t SongListItem::actualDifficulty() const {
    // A play that was left early stores -1, whose bits would read as every level at once.
    return _record ? std::max(_record->_modeDifficulties, 0) : 0;
}

int SongListItem::difficultyScale() const {
    // Goes through actualDifficulty so that a stored -1 is scaled as 0.
    return DifficultyCode::getDifficultyScale(actualDifficulty());
}

int32_t SongListItem::rank() const {
    // A record's rank wins even for a duplicate or cloud song; support matters only when there is
    // no record.
    if (_record) {
        return _record->_rank;
    }
    return isSupported() ? RANK_UNKNOWN : RANK_UNSUPPORT;
}

double SongListItem::lastDate() const {
    return _record ? _record->_lastDate : 0;
}

double SongListItem::bestScore() const {
    return _record ? _record->_bestScore : 0;
}

bool SongListItem::hasBeatsRecord() const {
    return SaveSlotManager::CURRENT_MANAGER()->hasFileBeats(_song.uri);
}

void SongListItem::removeBeatsRecord() {
    SaveSlotManager* records = SaveSlotManager::CURRENT_MANAGER();
    // The removal runs first, and its result is what gets written back.
    records->writeFileBeats(records->removeFileBeats(nullptr, _song.uri));
}

Ref<DisplayObject> SongListItem::defaultAccessoryFactory(IListItemData*) {
    const auto line = GUIUtil::createGUIRenderer({}, FONT_SONG_DESCRIPTIVE_LEFT);
    line->setTruncateToFit(true);
    return line;
}

} // namespace cadenzo
