/*
 * Loads one language's column of an XML table and answers text lookups from it, falling back to
 * the text itself. The language is read from the stored setting when the single instance is first
 * used, and readLanguageXML must run after that, since it keeps only the column of that language.
 * Keys are trimmed and lowercased both on storing and on lookup, while font-size rows go to a
 * separate map under their exact key. When recording is on, convertLanguage also passes texts
 * without a row to a log that takes each key once.
 */
#include "vantor/display/locale/LocaleManager.h"

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "vantor/data/settings/SettingManager.h"

#include <pugixml.hpp>

namespace vantor {

namespace {

/// The log is an aid to translators, and never worth a failure.
void writeLog(void (*write)(const std::filesystem::path&, std::string_view), std::string_view text) {
    try {
        write(documentPath(std::string(LocaleManager::RECORD_MISSING_FILE_NAME) + ".txt"), text);
    } catch (const IOError&) {
        return;
    }
}

bool isNumeral(const std::string& key) {
    // Zero is tested by its text, because 0 is also the result for a key that is not a number.
    return key == "0" || orElse(textToNumber(key), 0) != 0;
}

} // namespace

LocaleManager* LocaleManager::CurrentMangaer() {
    static LocaleManager manager;
    return &manager;
}

LocaleManager::LocaleManager()
    : _record(SettingManager::LSO_NAME, "language", BMP_FONT_LANGUAGE), _language(_record.value().toText()) {
    if (_language.empty()) {
        _language = BMP_FONT_LANGUAGE;
    }
}

std::string LocaleManager::convertLanguage(std::string_view text) {
    LocaleManager* manager = CurrentMangaer();
    // This comes before the return for the default language, so missing rows can be collected in
    // an English run too.
    if (manager->_isRecordStrings && !manager->hasLocaleValue(text)) {
        manager->saveMissingList(text);
    }
    if (manager->isDefaultLanguage()) {
        return std::string(text);
    }
    const std::string translation = manager->getLocaleValue(text).value_or("");
    return translation.empty() ? std::string(text) : translation;
}

std::vector<std::string>& LocaleManager::convertLanguageFromStringArray(std::vector<std::string>& arr) {
    for (auto text = arr.rbegin(); text != arr.rend(); ++text) {
        *text = convertLanguage(*text);
    }
    return arr;
}

void LocaleManager::setIsRecordStrings(bool isOn) {
    LocaleManager* manager = CurrentMangaer();
    manager->_isRecordStrings = isOn;
    if (isOn && !std::exchange(manager->_hasLog, true)) {
        writeLog(writeFile, "");
    }
}

void LocaleManager::init() {
    _record.applySettingFunc = [settings = SettingManager::CurrentManager()] { settings->showRestartMessage(); };
}

void LocaleManager::readLanguageXML(std::string_view table) {
    pugi::xml_document document;
    // Whitespace-only text is kept, so a translation may consist of spaces. The line breaks
    // between rows then also appear as nodes, but they have no columns, and addRow ignores the
    // empty pair they yield.
    const auto result = document.load_buffer(table.data(), table.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw Error(fmt::format("The locale table cannot be read: {}", result.description()));
    }
    for (const pugi::xml_node row : document.document_element().children()) {
        std::string english;
        std::string translation;
        for (const pugi::xml_node column : row.children()) {
            const std::string_view language = column.name();
            // In an English run this branch takes the column and the translation stays empty.
            if (language == BMP_FONT_LANGUAGE) {
                english = fromPlainText(column.text().get());
            } else if (language == _language) {
                translation = fromPlainText(column.text().get());
            }
        }
        addRow(english, translation);
    }
}

void LocaleManager::addRow(const std::string& english, const std::string& translation) {
    if (english.empty()) {
        if (!translation.empty()) {
            trace("[Alert] Locale not match, key: {} value: {}", english, translation);
        }
    } else if (!isFontSize(english)) {
        // An empty translation is stored as well: the row then counts as present and is not logged
        // as missing, while convertLanguage still shows the English text.
        setLocaleValue(english, translation);
    } else if (!isDefaultLanguage()) {
        setFontSize(english, textToNumber(translation));
    }
}

double LocaleManager::getFontSize(const std::string& key) const {
    const auto size = _fontSizes.find(key);
    return size == _fontSizes.end() ? 0 : orElse(size->second, 0);
}

void LocaleManager::saveMissingList(std::string_view text) {
    const std::string key = toKey(text);
    // The insertion stands last, so that only keys which pass the other tests are remembered.
    if (key.empty() || isNumeral(key) || !_loggedKeys.insert(key).second) {
        return;
    }
    trace("[Missing Locale]\t{}", toPlainText(text));
    if (_hasLog) {
        writeLog(appendToFile, toPlainText(text) + RECORD_MISSING_DELIMITER);
    }
}

std::string LocaleManager::toKey(std::string_view text) {
    return toLower(trim(text));
}

std::string LocaleManager::toPlainText(std::string_view text) {
    return replaceAll(text, "\n", "\\n");
}

std::string LocaleManager::fromPlainText(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

void LocaleManager::setLocaleValue(std::string_view text, const std::string& value) {
    const std::string key = toKey(text);
    _texts[key] = value;
    RECENT_MAX_CHARACTERS_IN_KEY = std::max(RECENT_MAX_CHARACTERS_IN_KEY, characterCount(key));
}

std::optional<std::string> LocaleManager::getLocaleValue(std::string_view text) const {
    const std::string key = toKey(text);
    // The empty test must precede front(). The cast matters where char is signed, since bytes
    // above 127 would be negative there. The empty result, unlike nullopt, makes hasLocaleValue
    // true, so such texts are shown unchanged and not recorded.
    if (key.empty() || characterCount(key) > RECENT_MAX_CHARACTERS_IN_KEY || static_cast<uint8_t>(key.front()) > 127) {
        return "";
    }
    const auto row = _texts.find(key);
    return row == _texts.end() ? std::nullopt : std::optional(row->second);
}

} // namespace vantor
