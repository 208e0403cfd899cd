/*
 * Holds the texts in the code, the locale table and the fonts against each other. The scanned
 * literals pass through a filter that guesses which ones a player sees, and those are looked up
 * among the table's English keys. The other tests read the same rows and check their translations
 * and the glyphs they need.
 */
#include "assets/SourceLiterals.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/TextureAtlas.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/DeviceText.h"
#include "support/TestEnvironment.h"

#include <pugixml.hpp>

#include <regex>
#include <set>

using namespace support;

namespace {

struct Row {
    std::string english;
    std::string simplified;
    std::string traditional;
};

std::vector<Row> localeRows() {
    pugi::xml_document table;
    EXPECT_TRUE(table.load_file(assetPath("locale.xml").c_str()));
    std::vector<Row> rows;
    for (const pugi::xml_node row : table.document_element().children()) {
        // Rows whose English starts with `__size` are left out here, so none of the tests below
        // sees them.
        if (!std::string_view(row.child_value("en")).starts_with("__size")) {
            rows.push_back({row.child_value("en"), row.child_value("zh"), row.child_value("zh_TW")});
        }
    }
    return rows;
}

std::string keyOf(std::string_view text) {
    return toLower(trim(text));
}

/// Whatever is handed to the translator by name, and any sentence that is not meant for a developer.
bool isShownToPlayer(const SourceLiteral& literal) {
    // The first two patterns are searched for in the statement, the last two must match the whole
    // literal. `Paused` passes next to `UiText`, but elsewhere only something like `Try it again.`
    // does: a capital, a space, a small letter and a closing mark.
    static const std::regex translator(R"(SharedText|UiText|convertLanguage|paragraphs|createAlert|createGUIButton)");
    static const std::regex diagnostic(R"(Error|Failure|[tT]race|[dD]ebug|throw|loadFunction|cloneTemplate)");
    static const std::regex words(R"([A-Z][a-z].*)");
    static const std::regex sentence(R"([A-Z][^ ]* .*[a-z].*[.!?])");
    // Tested first, so that these exclusions win even where the statement also names the
    // translator.
    if (literal.call == "createIcon" || contains(literal.text, "{}") ||
        std::regex_search(literal.statement, diagnostic)) {
        return false;
    }
    return std::regex_match(literal.text, std::regex_search(literal.statement, translator) ? words : sentence);
}

TEST(Texts, EveryTextOfTheCodeHasARowInTheLocaleTable) {
    std::set<std::string> keys;
    for (const Row& row : localeRows()) {
        // The set holds the keys as `keyOf` makes them, so rows that differ only in what it evens
        // out count as the same.
        EXPECT_TRUE(keys.insert(keyOf(row.english)).second) << "Twice in the table: " << row.english;
    }
    int checked = 0;
    for (const SourceLiteral& literal : sourceLiterals()) {
        if (isShownToPlayer(literal)) {
            EXPECT_TRUE(keys.contains(keyOf(literal.text))) << literal.text << " in " << literal.file;
            ++checked;
        }
    }
    // Without this, a scan that found nothing would pass, since the loop above would have nothing
    // to check.
    EXPECT_GT(checked, 250) << "The scan no longer recognises the code's texts.";
}

TEST(Texts, EveryRowIsChineseInBothColumnsAndKeepsItsLineBreaks) {
    // One character of this range is enough, so a translation may also contain Latin letters or
    // digits.
    const auto isHan = [](char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; };
    for (const Row& row : localeRows()) {
        for (const std::string& translation : {row.simplified, row.traditional}) {
            EXPECT_TRUE(std::ranges::any_of(decodeUtf8(translation), isHan)) << row.english;
            // The separator is a backslash and an "n", not a real line break. Two of them make
            // three pieces, and the translation must have three as well.
            EXPECT_EQ(split(translation, "\\n").size(), split(row.english, "\\n").size()) << row.english;
        }
    }
}

TEST(Texts, TheBitmapFontsCanShowTheEnglishInterface) {
    const auto atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
    for (const std::string name : {"SQUAREFONT", "GOTHICB"}) {
        const auto font = BitmapFont::load(atlas->getTexture(name), assetPath("ui/" + name + ".xml"));
        EXPECT_TRUE(font->canShow("♩♬ - Déjà Vu … 0123456789%:/+<>")) << name;
        for (const Row& row : localeRows()) {
            EXPECT_TRUE(font->canShow(row.english)) << name << ": " << row.english;
        }
    }
}

TEST(Texts, TheDeviceFontHasAGlyphForEveryTranslationAndAboutText) {
    std::vector<std::string> texts{"♩♬", "中(簡)", "中(繁)"};
    for (const Row& row : localeRows()) {
        // Joined, so that one layout covers both columns.
        texts.push_back(row.simplified + row.traditional);
    }
    for (const std::string name : {"credits", "licence", "troubleshooting"}) {
        texts.push_back(readFile(assetPath("texts/" + name + ".html")));
    }
    const auto view = make<DeviceText>();
    view->setFormat({.font = "GOTHICB"});
    for (const std::string& text : texts) {
        view->setText(text);
        EXPECT_EQ(view->missingGlyphCount(), 0) << text;
    }
}

} // namespace
