#pragma once

#include "vantor/data/records/SettingRecord.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// Translates the interface. Texts are written in English and looked up in a table that is read once at start, so a
/// change of language shows from the next start on.
class LocaleManager {
public:
    static constexpr const char* LANG_ENGLISH = "en";
    static constexpr const char* LANG_TRADITIONAL_CHINESE = "zh_TW";
    static constexpr const char* LANG_SIMPLIFIED_CHINESE = "zh";
    static constexpr const char* LANG_FRANCE = "fr";
    static constexpr const char* LANG_ITALY = "it";
    static constexpr const char* LANG_JAPANESE = "jp";
    static constexpr const char* LANG_KOREAN = "ko";
    static constexpr const char* LANG_GERMAN = "de";
    static constexpr const char* LANG_PORTUGUESE = "pt";
    static constexpr const char* LANG_RUSSIAN = "ru";
    /// The table's key column, the default language, and the only one drawn with the bitmap font.
    static constexpr const char* BMP_FONT_LANGUAGE = LANG_ENGLISH;

    /// Rows whose English text begins like this hold a font-size adjustment per language.
    static constexpr const char* FONT_SIZE_PREFIX = "__size";
    static constexpr const char* FONT_SIZE_ADJUST = "__sizeAdjust__";

    /// The length of the longest key read so far: no longer text has a row.
    static inline size_t RECENT_MAX_CHARACTERS_IN_KEY = 0;

    static constexpr const char* RECORD_MISSING_FILE_NAME = "Locale";
    static constexpr const char* RECORD_MISSING_DELIMITER = "\n";

    static LocaleManager* CurrentMangaer();

    /// The translation, or `text` itself when there is none. Case and outer white space do not matter.
    static std::string convertLanguage(std::string_view text);
    /// These two translate in place and return their argument.
    static std::vector<std::string>& convertLanguageFromStringArray(std::vector<std::string>& arr);
    template <class Buttons>
    static Buttons& convertLanguageInButtonList(Buttons& buttonList) {
        for (auto& button : buttonList) {
            button.label = convertLanguage(button.label);
        }
        return buttonList;
    }

    static bool isBitmapFontEnabled() { return CurrentMangaer()->isDefaultLanguage(); }

    /// While on, texts that the table lacks are traced and logged in the documents folder. The first switch-on of a
    /// run empties that log.
    static bool isRecordStrings() { return CurrentMangaer()->_isRecordStrings; }
    static void setIsRecordStrings(bool isOn);

    /// From now on a change of the stored language asks the player to restart.
    void init();
    /// `table` is the XML text.
    void readLanguageXML(std::string_view table);

    /// The language of this run.
    const std::string& language() const { return _language; }
    /// The language of the next run.
    void setLanguage(const std::string& language) { _record.setValue(language); }
    bool isDefaultLanguage() const { return _language == BMP_FONT_LANGUAGE; }
    SettingRecord* record() { return &_record; }

    /// The current language's size adjustment under that key; 0 when there is none.
    double getFontSize(const std::string& key) const;
    void saveMissingList(std::string_view text);

    static std::string toKey(std::string_view text);
    /// The table and the log write a line break as a backslash and "n".
    static std::string toPlainText(std::string_view text);
    static std::string fromPlainText(std::string_view text);
    static bool isFontSize(std::string_view key) { return key.starts_with(FONT_SIZE_PREFIX); }

private:
    LocaleManager();

    void addRow(const std::string& english, const std::string& translation);
    void setLocaleValue(std::string_view text, const std::string& value);
    void setFontSize(const std::string& key, double value) { _fontSizes[key] = value; }
    /// Nothing for a missing row; empty for a text that cannot be a key.
    std::optional<std::string> getLocaleValue(std::string_view text) const;
    bool hasLocaleValue(std::string_view text) const { return getLocaleValue(text).has_value(); }

    SettingRecord _record;
    std::string _language;
    std::map<std::string, std::string> _texts;
    std::map<std::string, double> _fontSizes;

    std::set<std::string> _loggedKeys;
    bool _isRecordStrings = false;
    bool _hasLog = false;
};

} // namespace vantor
