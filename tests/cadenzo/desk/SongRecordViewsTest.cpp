/*
 * Checks how stored song records reach the screen, as bars on the Song tab and as rank pictures in
 * the rows. Each test fills the fake library and writes the record file by hand, and only then
 * starts the game, because the records are read at that point. The key of a record is the file
 * name of its song, which is what ties the two together.
 */
#include "cadenzo/FrameResource.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/game/Rank.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/components/SongDetailView.h"
#include "platform/storage/Files.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"
#include "support/SongLists.h"
#include "vantor/display/components/HorizontalBar.h"

using namespace support;
using namespace cadenzo;

namespace {

/// What the last run left in the file of song records, which the song list reads as the game starts.
void storeRecords(const std::string& records) {
    writeFile(documentPath(std::string(SaveSlotManager::RECORD_FILE_NAME) + ".xml"),
              "<records>" + records + "</records>");
}

/// The share that the bar beside a caption of the Song tab stands at.
double shareShownBeside(std::string_view caption) {
    const DisplayObject* label = findLabel(caption);
    if (!label) {
        ADD_FAILURE() << "no caption " << caption;
        // NaN compares equal to nothing, so a missing caption or bar fails the caller's check and
        // cannot pass for an empty bar.
        return NaN;
    }
    const double middle = middleOf(label).y;
    const HorizontalBar* beside = nullptr;
    for (const HorizontalBar* bar : findAll<HorizontalBar>(find<SongDetailView>())) {
        // Captions and bars are not linked by name, so the bar whose middle is closest in height
        // to the caption's is taken as its own.
        if (!beside || std::abs(middleOf(bar).y - middle) < std::abs(middleOf(beside).y - middle)) {
            beside = bar;
        }
    }
    return beside ? beside->value() / beside->maximum() : NaN;
}

struct SongRecordViews : testing::Test {
    Ref<FakeMusicLibrary> library = FakeMusicLibrary::install();
};

TEST_F(SongRecordViews, TheSongTabShowsEachJudgementsOwnShareOfTheRecord) {
    library->addSongs(20);
    // Of the 200 notes 96 were Perfect, 50 Nice, 30 OK and 24 missed, and 6 presses hit nothing.
    storeRecords(fmt::format("<record v='1' key='3.mp3' ld='5' md='{}' sc='81234' r='6' com='47' pe='96' ni='50' "
                             "ok='30' mi='24' mk='6' ac='200'/>",
                             DifficultyCode::DIFFICULTY_HARD));
    startGame();
    enterSongList();
    selectSong("Song 3");
    openSongListTab("Song");
    advance(5);

    // Every share is taken of the 200 notes: 96 / 200 = 0.48 for Perfect and 24 / 200 = 0.12 for
    // Miss. The 6 mistakes are not among the notes but are measured against them too, 6 / 200 =
    // 0.03, so the five shares add up to 1.03.
    const std::pair<const char*, double> shares[] = {
        {"Perfect", 0.48}, {"Nice", 0.25}, {"OK", 0.15}, {"Miss", 0.12}, {"Mistake", 0.03}};
    for (const auto& [caption, share] : shares) {
        EXPECT_NEAR(shareShownBeside(caption), share, 1e-6) << caption;
    }
    EXPECT_THAT(shownTexts(find<SongDetailView>()), testing::IsSupersetOf({"Song 3", "Hard", "47"}));

    // A song without a record has every bar empty.
    selectSong("Song 4");
    advance(5);
    for (const char* caption : {"Perfect", "Nice", "OK", "Miss", "Mistake"}) {
        EXPECT_EQ(shareShownBeside(caption), 0) << caption;
    }
}

TEST_F(SongRecordViews, EachRowShowsTheRankOfItsRecordAndANeverPlayedSongShowsNone) {
    using Picture = FrameResource::Picture FrameResource::*;
    // The table holds pointers to members rather than textures, so it can be built before the game
    // starts; the pictures themselves are looked up afterwards through the instance.
    const std::pair<int, Picture> ranks[] = {
        {RANK_F, &FrameResource::rankTexture_texture_rank_f},
        {RANK_D, &FrameResource::rankTexture_texture_rank_d},
        {RANK_C, &FrameResource::rankTexture_texture_rank_c},
        {RANK_B, &FrameResource::rankTexture_texture_rank_b},
        {RANK_A, &FrameResource::rankTexture_texture_rank_a},
        {RANK_S, &FrameResource::rankTexture_texture_rank_s},
        {RANK_SS, &FrameResource::rankTexture_texture_rank_ss},
        {RANK_SSS, &FrameResource::rankTexture_texture_rank_sss},
        // A play that was left before its end.
        {RANK_UNKNOWN, &FrameResource::rankTexture_texture_rank_unknown},
        // A rank that no picture stands for, from a damaged file.
        {RANK_SSS + 1, &FrameResource::rankTexture_texture_rank_unknown},
    };
    std::string records;
    for (int song = 0; song < std::ssize(ranks); ++song) {
        library->addSong(fmt::format("Song {}", song), fmt::format("{}.mp3", song));
        // The position in the table serves as title, file name and key, so song 0 carries RANK_F
        // and song 7 RANK_SSS. The dates run from 10 upwards and differ, but the order of the rows
        // does not matter, as they are found by title.
        records += fmt::format("<record v='1' key='{}.mp3' ld='{}' md='{}' r='{}' ac='100'/>", song, 10 + song,
                               DifficultyCode::DIFFICULTY_NORMAL, ranks[song].first);
    }
    // This song gets no record at all, unlike the one with RANK_UNKNOWN, yet both must show the
    // same picture.
    library->addSong("Never played", "never.mp3");
    storeRecords(records);
    startGame();
    enterSongList();

    const FrameResource& pictures = FrameResource::instance();
    for (int song = 0; song < std::ssize(ranks); ++song) {
        EXPECT_EQ(rankShownFor(fmt::format("Song {}", song)), (pictures.*ranks[song].second).get())
            << "rank " << ranks[song].first;
    }
    EXPECT_EQ(rankShownFor("Never played"), pictures.rankTexture_texture_rank_unknown);
}

} // namespace
