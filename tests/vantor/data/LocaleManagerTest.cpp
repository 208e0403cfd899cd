/*
 * Checks translation from an XML table, the choice of language and the log of missing texts. A
 * language set in one run takes effect at the next start, so startIn() sets it in an earlier run
 * and then loads the table into the current manager.
 */
#include "vantor/display/locale/LocaleManager.h"
#include "platform/core/Files.h"
#include "platform/storage/Files.h"
#include "support/TestEnvironment.h"

using namespace support;
using namespace vantor;

namespace {

// In this raw string \n is a backslash and a letter, which the reader has to turn into a line
// break for the lookups below to match.
constexpr const char* TABLE = R"(<tables>
    <text><en>__sizeAdjust__</en><zh_TW>2</zh_TW><zh>1</zh></text>
    <text><en>Back</en><zh_TW>退回</zh_TW><zh>返回</zh></text>
    <text><en>Daily\nRewards</en><zh>每日\n奖励</zh></text>
    <text><en>Gap</en><zh> </zh></text>
    <text><en>A row without a translation</en></text>
    <text><en>Tap each note as it reaches the line</en><zh>音符到线时点击</zh></text>
</tables>)";

LocaleManager* startIn(const std::string& language) {
    inEarlierRun([&] {
        LocaleManager::CurrentMangaer()->setLanguage(language);
        EXPECT_EQ(LocaleManager::CurrentMangaer()->language(), "en");
    });
    LocaleManager::CurrentMangaer()->readLanguageXML(TABLE);
    return LocaleManager::CurrentMangaer();
}

TEST(LocaleManager, TranslatesFromTheNextStartOn) {
    EXPECT_EQ(startIn("zh")->getFontSize(LocaleManager::FONT_SIZE_ADJUST), 1);
    // Lookup ignores case and outer spaces, so " BACK " finds "Back". A translation of one space
    // is valid, and a text without a translation comes back unchanged.
    std::vector<std::string> texts = {" BACK ", "Daily\nRewards", "Gap", "A row without a translation", "No row", ""};
    EXPECT_THAT(LocaleManager::convertLanguageFromStringArray(texts),
                testing::ElementsAre("返回", "每日\n奖励", " ", "A row without a translation", "No row", ""));
    // The longest key of the table.
    EXPECT_EQ(LocaleManager::convertLanguage("Tap each note as it reaches the line"), "音符到线时点击");
}

TEST(LocaleManager, ALanguageWithoutAColumnStaysEnglish) {
    EXPECT_EQ(startIn("fr")->getFontSize(LocaleManager::FONT_SIZE_ADJUST), 0);
    EXPECT_EQ(LocaleManager::convertLanguage("Back"), "Back");
    EXPECT_FALSE(LocaleManager::isBitmapFontEnabled());
}

TEST(LocaleManager, LogsEachMissingTextOnceWhileRecording) {
    startIn("en");
    writeFile(documentPath("Locale.txt"), "from the last run\n");
    LocaleManager::convertLanguage("Before");
    LocaleManager::setIsRecordStrings(true);
    // Just one entry is new: the table's own keys, a text that differs by case or a trailing
    // space, numbers, the empty text, an existing translation and an overlong text are all left
    // out.
    for (const char* text : {"Back", "A row without a translation", "Two\nLines", "two\nlines ", "12", "0", "", "返回",
                             "A text that is longer than every key of the table"}) {
        LocaleManager::convertLanguage(text);
    }
    LocaleManager::setIsRecordStrings(false);
    LocaleManager::convertLanguage("After");

    // The old content is gone, and the line break is written as \n so that each text stays on one
    // line.
    EXPECT_EQ(readFile(documentPath("Locale.txt")), "Two\\nLines\n");
}

} // namespace
