/*
 * Checks the two XML files behind the song list: one with the latest result and date of each song,
 * one that caches the beats found in it. The tests write a file as text, let a SaveSlotManager
 * load it, and compare either its answers or the text it writes back. A second manager stands for
 * the next start of the game, since it knows only what reached the files. Files that cannot be
 * read must lead to one alert each and leave the manager usable.
 */
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/storage/Files.h"
#include "platform/ui/Alert.h"
#include "support/ThemedStage.h"

namespace cadenzo {
namespace {

using namespace support;
using testing::HasSubstr;

constexpr const char* RECORDS = "GameRecord.xml";
constexpr const char* BEATS = "BeatRecord.xml";

class SongRecords : public testing::Test {
protected:
    void SetUp() override { startThemedStage(); }

    static void put(const char* file, const std::string& text) { writeFile(documentPath(file), text); }
    static std::string textOf(const std::string& file) { return readFileIfExists(documentPath(file)).value_or(""); }

    static std::vector<Beat> beatsAt(std::initializer_list<unsigned> steps) {
        std::vector<Beat> beats;
        for (const unsigned step : steps) {
            // Only the time index differs between these beats: step 12 is written as t="12" and
            // comes back from startTimeIndex().
            beats.emplace_back().setBeatProperty(false, 1, step, 1, 263.665);
        }
        return beats;
    }

    /// A cache of the songs "0", "1"..., and records that date song n at `lastPlayed(n)`; NaN for no record.
    static void fillCache(int count, const std::function<double(int)>& lastPlayed) {
        std::string cache;
        std::string records;
        for (int song = 0; song < count; ++song) {
            cache += fmt::format("<song songName='{}'><beat t='1'/></song>", song);
            if (!std::isnan(lastPlayed(song))) {
                records += fmt::format("<record key='{}' ld='{}'/>", song, lastPlayed(song));
            }
        }
        // Both files are replaced as a whole, so each case of a test starts without traces of the
        // one before.
        put(BEATS, "<song>" + cache + "</song>");
        put(RECORDS, "<records>" + records + "</records>");
    }

    /// Which of the first `count` songs the cache file no longer holds.
    static std::vector<int> dropped(int count) {
        // A new manager is used because it can answer only from the file, not from what another
        // one still remembers.
        const SaveSlotManager restarted;
        std::vector<int> songs;
        for (int song = 0; song < count; ++song) {
            if (!restarted.hasFileBeats(std::to_string(song))) {
                songs.push_back(song);
            }
        }
        return songs;
    }
};

TEST_F(SongRecords, ARecordHoldsTheLatestResultAndTheDateOfItsStart) {
    put(RECORDS, "<records><record v='1' key='a &amp; b' ld='5' sc='90000' r='9' com='180'/></records>");
    SaveSlotManager manager;
    EXPECT_EQ(manager.getFileRecord("a & b")->_modeDifficulties, 0);
    EXPECT_EQ(manager.getFileRecord("new"), nullptr);

    manualClock().setDate({1781524800123});
    // Marking a song that has no record creates one, with the clock's milliseconds as ld and -1 as
    // md.
    manager.saveMarkDate("new");
    const auto mode = make<BaseGameMode>("", true);
    const auto stat = make<GameStat>(nullptr, 0.7);
    // With a multiplier of 1 the 500 points added below are stored as 500.
    stat->multiplierDifficulties = 1;
    stat->interpreteBeats(beatsAt({1, 2, 3}), mode);
    stat->setTotalNice(1);
    stat->addScore(500);
    // The result replaces the older one even though it is worse: sc falls from 90000 to 500 and
    // com from 180 to 1. The date stays at 5, because only saveMarkDate sets it.
    manager.saveFileRecord("a & b", mode, stat);

    EXPECT_EQ(textOf(RECORDS), R"(<records>
  <record v="1" key="a &amp; b" ld="5" md="8421506" sc="500" r="2" com="1" pe="0" ni="1" ok="0" mi="0" mk="0" ac="3" />
  <record v="0" key="new" ld="1781524800123" md="-1" sc="0" r="1" com="0" pe="0" ni="0" ok="0" mi="0" mk="0" ac="0" />
</records>
)");
}

TEST_F(SongRecords, OfTwoRecordsWithOneKeyTheLaterIsKeptWithAllTheOthers) {
    put(RECORDS, "<records><record key='a' sc='1'/><record key='b' sc='2'/><record key='a' sc='3'/></records>");
    const SaveSlotManager manager;
    // Despite its name this field holds the score of the record that was kept, not the highest one
    // seen.
    EXPECT_EQ(manager.getFileRecord("a")->_bestScore, 3);
    EXPECT_EQ(manager.getFileRecord("b")->_bestScore, 2);
    EXPECT_FALSE(shows<Alert>());
}

TEST_F(SongRecords, DamagedFilesAreSetAsideWithOneAlertEach) {
    put(RECORDS, "<records><record key='a'");
    put(BEATS, "");
    SaveSlotManager manager;
    EXPECT_TRUE(manager.getFileBeats("a").empty());
    // Saving after the failed load must work and start a new file, while the damaged text stays
    // under its own name.
    manager.saveBeatsOnFile("a", true, beatsAt({1}));
    manager.saveMarkDate("a");
    // Loads the new files before the alerts are counted, so a third alert would show that they
    // were damaged too.
    const SaveSlotManager restarted;
    advanceFrames();

    EXPECT_EQ(findAll<Alert>().size(), 2U);
    EXPECT_TRUE(showsText("Cannot load personal records."));
    EXPECT_TRUE(showsText("Cannot load notes stored on this device."));
    EXPECT_EQ(textOf("GameRecord.xml.damaged-1"), "<records><record key='a'");
    EXPECT_TRUE(restarted.hasFileBeats("a") && restarted.getFileRecord("a"));
}

TEST_F(SongRecords, FilesThatCanNeitherBeReadNorSetAsideAlertOnceEach) {
    // A plain file takes the place of the documents folder, so nothing below it can be opened or
    // renamed.
    writeFile(prepareDataFolder() / "documents", "not a folder");
    SaveSlotManager manager;
    EXPECT_TRUE(manager.getFileBeats("a").empty());
    // The second request meets the same unreadable file and must not raise another alert; the two
    // counted below are one for each file.
    EXPECT_TRUE(manager.getFileBeats("b").empty());
    advanceFrames();
    EXPECT_EQ(findAll<Alert>().size(), 2U);
}

TEST_F(SongRecords, CachedBeatsOutliveTheRun) {
    SaveSlotManager().saveBeatsOnFile("calm", false, beatsAt({12}));
    EXPECT_EQ(textOf(BEATS), R"(<song>
  <song ver="1" isIntense="0" songName="calm" len="1">
    <beat ir="0" b="1" t="12" s="1" st="1" e="263.665" />
  </song>
</song>
)");
    SaveSlotManager restarted;
    // The file says isIntense="0", yet the answer is true until getFileBeats has loaded the song
    // and its flag.
    EXPECT_TRUE(restarted.getIsIntense("calm"));
    EXPECT_EQ(restarted.getFileBeats("calm").at(0).startTimeIndex(), 12U);
    EXPECT_FALSE(restarted.getIsIntense("calm"));
}

TEST_F(SongRecords, AnEmptyEntryIsForgottenWithItsTwinsSoThatTheSongIsAnalysedAgain) {
    put(BEATS, "<song><song songName='a'/><song songName='b'><beat/></song><song songName='a'><beat/></song></song>");
    SaveSlotManager manager;
    // The first "a" is empty, and asking for it removes both entries of that name, even the later
    // one with a beat. "b" must survive the rewriting of the file.
    EXPECT_TRUE(manager.getFileBeats("a").empty());
    EXPECT_FALSE(manager.hasFileBeats("a"));
    EXPECT_THAT(textOf(BEATS), testing::AllOf(HasSubstr("\"b\""), testing::Not(HasSubstr("\"a\""))));
}

TEST_F(SongRecords, AFullCacheDropsSongsWithoutARecordAndThenThosePlayedLongestAgo) {
    // Saving "new" leaves at most 150 of the older songs, so 150 lose none, 151 lose one and 152
    // lose two. In the third case songs 40, 90 and 140 have no record, and the first two of them
    // go. In the last, song 151 goes for want of a record and then song 0 as the one played
    // longest ago.
    const struct {
        int count;
        std::function<double(int)> lastPlayed;
        std::vector<int> dropped;
    } cases[] = {
        {150, [](int) { return NaN; }, {}},
        {151, [](int song) { return song == 70 ? 1 : 1000 - song; }, {70}},
        {152, [](int song) { return song % 50 == 40 ? NaN : song; }, {40, 90}},
        {152, [](int song) { return song == 151 ? NaN : song; }, {0, 151}},
    };
    for (const auto& full : cases) {
        fillCache(full.count, full.lastPlayed);
        SaveSlotManager().saveBeatsOnFile("new", true, beatsAt({1}));
        EXPECT_EQ(dropped(full.count), full.dropped);
        // The song just saved has no record either, but it must not fall victim to its own saving.
        EXPECT_TRUE(SaveSlotManager().hasFileBeats("new"));
    }
}

} // namespace
} // namespace cadenzo
