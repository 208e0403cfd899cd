/*
 * Tests the filter and the sorting of song rows directly, without starting the game or a screen.
 * Rows are built from dummy sound items whose URL equals their title, so a record saved under a
 * title belongs to the row of that name. Results are compared as lists of titles, which checks
 * both the choice of rows and their order.
 */
#include "cadenzo/desk/components/SongQuery.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "support/TestEnvironment.h"

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

Ref<SongListItem> song(const std::string& title, const std::string& artist = "Band", const std::string& album = "Album",
                       double duration = 200) {
    return make<SongListItem>()->setSoundItem(
        SoundItem::getDummySoundItem(1, title, artist, album, duration, false, title));
}

std::vector<std::string> titles(const SongRows& rows) {
    std::vector<std::string> result;
    std::ranges::transform(rows, std::back_inserter(result), [](const auto& row) { return row->title(); });
    return result;
}

TEST(SongFilter, BothBoundsOfTheLengthAreInclusive) {
    const SongRows rows = {song("short", "A", "", 59.9), song("least", "A", "", 60), song("most", "<unknown>", "", 480),
                           song("long", "A", "", 480.5)};
    EXPECT_THAT(titles(SongFilter().apply(rows)), ElementsAre("least", "most"));
    EXPECT_THAT(titles(SongFilter{.showsUnknownArtist = false}.apply(rows)), ElementsAre("least"));
}

TEST(SongFilter, AKeywordIsAPatternUnlessItIsInvalidOrRunsAway) {
    // Padding "!" to 41 characters yields 40 times "a" and a "!". On such a title the pattern
    // (a+)+$ would backtrack through a vast number of splits before failing.
    const std::string manyAs = fmt::format("{:a>41}", "!");
    const SongRows rows = {song("Été (live)"), song("Rain", "Abba", "Gold"), song(manyAs), song("(a+)+$")};
    // Keywords ignore case, also for "É", and search title, artist and album: "^g.ld$" finds the
    // album "Gold". An invalid "(li" and the runaway "(a+)+$" are looked up as plain text instead,
    // so the latter finds the title spelled just like it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ÉT", {"Été (live)"}},  {"^g.ld$", {"Rain"}},   {"abba|live", {"Été (live)", "Rain"}},
        {"(li", {"Été (live)"}}, {"(a+)+$", {"(a+)+$"}},
    };
    for (const auto& [keyword, found] : cases) {
        EXPECT_EQ(titles(SongFilter{.keyword = keyword}.apply(rows)), found) << keyword;
    }
}

TEST(SongSort, NumbersDescendTextsAscendAndAPlayWithoutAResultIsNotTheHardest) {
    const auto play = [](const std::string& url) {
        // The clock moves on before each play, so no two dates are equal: "easy" is the oldest and
        // "left" the newest.
        manualClock().advance(1);
        SaveSlotManager::CURRENT_MANAGER()->saveMarkDate(url);
        return SaveSlotManager::CURRENT_MANAGER()->getFileRecord(url);
    };
    play("easy")->setRecord(1, DifficultyCode::DIFFICULTY_EASY, RANK_SSS, 0, 0, 0, 0, 0, 0, 0, 0);
    play("Hard")->setRecord(1, DifficultyCode::DIFFICULTY_HARD, RANK_F, 0, 0, 0, 0, 0, 0, 0, 0);
    play("left");
    SongRows rows = {song("New", "a", "Y"), song("left", "B", "x"), song("Hard", "c", "z"), song("easy", "c", "Z")};

    // The same rows are sorted again for each key, so every case starts from the order of the one
    // before. Ties go by title without regard to case: "easy" precedes "Hard" for their shared
    // artist, and "left" precedes "New" by difficulty although the artist order had them the other
    // way round.
    const std::pair<SortKey, std::vector<std::string>> cases[] = {
        {SortKey::title, {"easy", "Hard", "left", "New"}},
        {SortKey::albumTitle, {"left", "New", "easy", "Hard"}},
        {SortKey::artist, {"New", "left", "easy", "Hard"}},
        {SortKey::difficultyScale, {"Hard", "easy", "left", "New"}},
        {SortKey::lastDate, {"left", "Hard", "easy", "New"}},
        {SortKey::rank, {"easy", "Hard", "left", "New"}},
    };
    for (const auto& [key, order] : cases) {
        sortSongs(rows, key);
        EXPECT_EQ(titles(rows), order) << static_cast<int>(key);
    }
    EXPECT_EQ(DifficultyCode::getDifficultyLevel(song("left")->actualDifficulty()), "Unknown");
}

} // namespace
