/*
 * Keeps three XML stores keyed by song url: play records, held in memory and written out whole;
 * built-in beats, loaded once from the assets; and a beat cache, read from disk anew for each
 * operation. Between cache operations only the set of cached urls and the intensity flags stay in
 * memory, so they have to follow what is done to the document. Saving beats reads the cache, trims
 * it by the dates in the records, appends the new entry and writes the file back.
 */
#include "cadenzo/data/slots/SaveSlotManager.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Files.h"
#include "vantor/display/GUIUtil.h"

#include <pugixml.hpp>

#include <algorithm>

namespace cadenzo {

namespace {

using Document = SaveSlotManager::BeatDocument;

/// The name of a song's entry, and of the cache's root as well.
constexpr const char* SONG = "song";
constexpr const char* SONG_NAME = "songName";
constexpr double RESULT_VERSION = 1;

std::filesystem::path pathOf(const std::string& fileName) {
    return documentPath(fileName + ".xml");
}

Document emptyDocument(const char* rootName) {
    auto document = std::make_shared<pugi::xml_document>();
    document->append_child(rootName);
    return document;
}

/// A missing file counts as an empty one; a damaged one throws.
Document parseFile(const std::filesystem::path& path, const char* rootName) {
    std::optional<std::string> text = readFileIfExists(path);
    if (!text) {
        return emptyDocument(rootName);
    }
    // A full cache is megabytes, so it is parsed where it lies, and the document keeps the text alive.
    struct ParsedFile : pugi::xml_document {
        std::string source;
    };
    // The nodes point into `source`, so the text has to move into the document before it is
    // parsed. The returned pointer still destroys a ParsedFile, because the shared pointer
    // remembers the type it was made with.
    const auto document = std::make_shared<ParsedFile>();
    std::string& source = document->source = std::move(*text);
    if (const pugi::xml_parse_result result = document->load_buffer_inplace(source.data(), source.size()); !result) {
        throw IOError(path.filename().string() + ": " + result.description());
    }
    return document;
}

/// Null when the file could not be read. It has then been set aside, if its folder allows.
Document readOrSetAside(const char* fileName, const char* rootName) {
    try {
        return parseFile(pathOf(fileName), rootName);
    } catch (const Error& error) {
        trace("[WARNING] {}", error.what());
    }
    // This has its own try so that a folder that refuses the move still leads to null, and not to
    // an exception out of loading.
    try {
        setAside(pathOf(fileName));
    } catch (const Error& error) {
        trace("[WARNING] {}", error.what());
    }
    return nullptr;
}

void writeDocument(const char* fileName, const pugi::xml_document& document) {
    struct TextWriter : pugi::xml_writer {
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    // A full cache is megabytes, which a growing text would copy again and again. Unused room costs nothing.
    constexpr std::size_t ROOM = 16 << 20;
    writer.text.reserve(ROOM);
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    writeFile(pathOf(fileName), writer.text);
}

// The message is looked up only once a save has failed. Passing the error on lets the caller
// decide whether to continue without the saved file.
void alertIfItFails(const SharedText& failure, const std::function<void()>& save) {
    try {
        save();
    } catch (const Error&) {
        GUIUtil::createAlertOnIssue(failure());
        throw;
    }
}

// Gives an empty node when there is no match. Its children are an empty range, so `beatsOf` turns
// an unknown url into no beats without a check.
pugi::xml_node findEntry(const Document& document, const std::string& url) {
    return document->document_element().find_child_by_attribute(SONG, SONG_NAME, url.c_str());
}

/// One for each entry, in the file's order.
std::vector<std::string> songNames(const Document& document) {
    std::vector<std::string> names;
    for (const pugi::xml_node entry : document->document_element().children(SONG)) {
        names.emplace_back(entry.attribute(SONG_NAME).value());
    }
    return names;
}

std::vector<Beat> beatsOf(const pugi::xml_node& entry) {
    std::vector<Beat> beats;
    for (const pugi::xml_node element : entry.children("beat")) {
        beats.emplace_back().fromXML(element);
    }
    return beats;
}

} // namespace

SaveSlotManager* SaveSlotManager::CURRENT_MANAGER() {
    // Built at the first call, which therefore does all the loading. If the constructor throws,
    // the next call tries again.
    static SaveSlotManager manager;
    return &manager;
}

SaveSlotManager::SaveSlotManager() {
    loadBeatsOnScript();
    loadRecordsOnFile();
    loadBeatsOnFile();
}

void SaveSlotManager::loadRecordsOnFile() {
    // The new group comes before the read, so that a failed read leaves an empty group and not a
    // null one.
    _fileRecordGroup = make<GroupSongSlotData>();
    if (const Document file = readOrSetAside(RECORD_FILE_NAME, "records")) {
        _fileRecordGroup->fromXML(file->document_element());
    } else {
        GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_RECORDS_NOT_LOAD());
    }
}

SongSlotData* SaveSlotManager::getFileRecord(const std::string& url) const {
    // `recordOf` would make a missing record, and a mere lookup would then turn an unplayed song
    // into a played one for the trimming of the cache.
    return _fileRecordGroup->hasChild(url) ? _fileRecordGroup->recordOf(url) : nullptr;
}

void SaveSlotManager::saveMarkDate(const std::string& url) {
    _fileRecordGroup->recordOf(url)->markDate();
    writeRecords();
}

void SaveSlotManager::saveFileRecord(const std::string& url, const BaseGameMode* gameMode, const GameStat* stat) {
    // The rank is worked out for the same difficulty that is stored beside it. The date is left
    // alone here; `saveMarkDate` sets it.
    const std::int32_t difficulty = gameMode->actualDifficulty();
    _fileRecordGroup->recordOf(url)->setRecord(RESULT_VERSION, difficulty, stat->calculateRank(difficulty),
                                               stat->bestCombo(), stat->totalScore->value(), stat->totalPerfect(),
                                               stat->totalNice(), stat->totalOK(), stat->totalMiss(),
                                               stat->totalMistake(), stat->totalAction());
    writeRecords();
}

void SaveSlotManager::writeRecords() const {
    const Document document = emptyDocument("records");
    _fileRecordGroup->toXML(document->document_element());
    alertIfItFails(Translation::_LOCALE_MESSAGE_RECORDS_NOT_SAVE, [&] { writeDocument(RECORD_FILE_NAME, *document); });
}

void SaveSlotManager::loadBeatsOnScript() {
    // Unlike the player's files, this one is not set aside when damaged: the error leaves the
    // constructor.
    _localBeats = parseFile(assetPath("beats.xml"), "songs");
}

std::vector<Beat> SaveSlotManager::getLocalBeats(const std::string& url) const {
    return beatsOf(findEntry(_localBeats, url));
}

void SaveSlotManager::loadBeatsOnFile() {
    const std::vector<std::string> names = songNames(readBeatsXML());
    _fileBeatLists.insert(names.begin(), names.end());
}

Document SaveSlotManager::readBeatsXML() {
    Document file = readOrSetAside(BEAT_FILE_NAME, SONG);
    // Stores the new state and fetches the old one. Two failed reads in a row give false and then
    // true, so only the first alerts; a good read in between resets the flag, and a later failure
    // alerts again.
    const bool isPlayerTold = std::exchange(_isCacheUnreadable, !file);
    if (file) {
        return file;
    }
    if (!isPlayerTold) {
        GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_NOTES_NOT_LOAD());
    }
    // Without this, `hasFileBeats` would still promise songs that can no longer be read.
    _fileBeatLists.clear();
    return emptyDocument(SONG);
}

std::vector<Beat> SaveSlotManager::getFileBeats(const std::string& url) {
    const Document document = readBeatsXML();
    const pugi::xml_node entry = findEntry(document, url);
    if (!entry) {
        return {};
    }
    _intenseDict[url] = toInt32(textToNumber(entry.attribute("isIntense").value())) == 1;
    std::vector<Beat> beats = beatsOf(entry);
    // An entry without beats is of no use to a play, so it is dropped and the file rewritten; the
    // empty result makes the caller analyse the song.
    if (beats.empty()) {
        writeFileBeats(removeFileBeats(document, url));
    }
    return beats;
}

bool SaveSlotManager::getIsIntense(const std::string& url) const {
    const auto known = _intenseDict.find(url);
    return known == _intenseDict.end() || known->second;
}

void SaveSlotManager::saveBeatsOnFile(const std::string& url, bool isIntense, const std::vector<Beat>& beats) {
    _intenseDict[url] = isIntense;
    // Has to run before the url is added to the set: a failed read inside it clears the set, and
    // the new url would be lost with the rest.
    const Document document = limitXMLSize();
    _fileBeatLists.insert(url);

    // Appending at the end keeps the file in order of saving, which decides between equal dates
    // when the cache is trimmed. With 150 entries left by the trimming, the file can hold 151
    // after this.
    pugi::xml_node entry = document->document_element().append_child(SONG);
    entry.append_attribute("ver") = BEAT_VERSION;
    entry.append_attribute("isIntense") = isIntense ? 1 : 0;
    entry.append_attribute(SONG_NAME) = url.c_str();
    entry.append_attribute("len") = beats.size();
    for (const Beat& beat : beats) {
        beat.toXML(entry);
    }
    alertIfItFails(Translation::_LOCALE_MESSAGE_NOTES_NOT_SAVE, [&] { writeFileBeats(document); });
}

Document SaveSlotManager::limitXMLSize() {
    const Document document = readBeatsXML();
    // The first to go are the songs that were never played, oldest entry first; then those played longest ago.
    const auto lastPlayed = [this](const std::string& url) {
        const SongSlotData* record = getFileRecord(url);
        // A record without a date counts as 0, which still places it after the songs that have no
        // record at all.
        return record ? orElse(record->_lastDate, 0) : -Infinity;
    };
    std::vector<std::string> names = songNames(document);
    std::ranges::stable_sort(names, {}, lastPlayed);
    while (names.size() > max_len) {
        // This has to be a copy, since `std::erase` below would otherwise compare against a string
        // that it is moving or destroying. It takes out every equal name because `removeFileBeats`
        // takes out every entry with that url, which keeps the count true. With 152 different
        // songs, the first two go.
        const std::string url = names.front();
        removeFileBeats(document, url);
        std::erase(names, url);
    }
    return document;
}

Document SaveSlotManager::removeFileBeats(Document document, const std::string& url) {
    _fileBeatLists.erase(url);
    if (!document) {
        document = readBeatsXML();
    }
    // Loops because one url may have several entries. The document that comes back is the one
    // passed in, changed in place, so a caller can hand it straight to `writeFileBeats`.
    while (const pugi::xml_node entry = findEntry(document, url)) {
        document->document_element().remove_child(entry);
    }
    return document;
}

void SaveSlotManager::writeFileBeats(const Document& document) {
    writeDocument(BEAT_FILE_NAME, *document);
}

} // namespace cadenzo
