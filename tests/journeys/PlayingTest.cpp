/*
 * Plays songs to their end and checks the record, rank, experience and energy that remain. One
 * test repeats a flawless play for several modes and levels, taking its expectations from a table.
 * A fixture lets a play fail without a tap up to the offer of a continue, and its tests answer
 * that offer in different ways. The last test plays one song twice to show that the second play
 * builds on the first one's analysis.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "support/Game.h"
#include "support/Plays.h"

#include <set>

namespace cadenzo {
namespace {

using namespace support;
using Code = DifficultyCode;

GroupPlayerSlotData* profile() {
    return PlayerProxy::CURRENT_PROXY()->slot();
}

// Records are filed under the song's URL, so there is one per song, whatever the mode.
const SongSlotData* recordOf(const BaseSongData* song) {
    return SaveSlotManager::CURRENT_MANAGER()->getFileRecord(song->url());
}

struct Setting {
    const char* name;
    // A function and not a finished mode, because the table is built when the tests are
    // registered, before startGame() has run.
    Ref<BaseGameMode> (*mode)(std::int32_t level, unsigned numTrack);
    std::int32_t level;
    unsigned numTrack;
    // The level limits the rank: even without a mistake, easy ends at B, normal at A and hard at
    // S.
    Rank bestRank;
};

class FlawlessPlay : public testing::TestWithParam<Setting> {};

TEST_P(FlawlessPlay, WinsAllPerfectWithTheBestRankOfItsLevel) {
    startGame();
    const Setting& setting = GetParam();
    const auto song = librarySong("drums.wav", {.seconds = 24, .hitsPerSecond = 4});
    const CoreScript* play = startPlay(song, setting.mode(setting.level, setting.numTrack));
    const int notes = static_cast<int>(play->songData()->numBeats());
    // The song has 24 * 4 = 96 hits. Demanding more than 50 notes keeps the comparisons below from
    // passing on a nearly empty play.
    ASSERT_GT(notes, 50);

    ScriptedPlayer player;
    ASSERT_TRUE(player.playToTheEnd());
    // The set drops repeats, so its size is the number of lanes played: each of the mode's tracks
    // must have had a note.
    EXPECT_EQ(std::set(player.lanes().begin(), player.lanes().end()).size(), setting.numTrack);
    const SongSlotData* record = recordOf(song);
    EXPECT_EQ(record->_perfect, notes);
    EXPECT_EQ(record->_mistake + record->_miss, 0);
    // A perfect note is worth 500, so 60 of them would make 30000.
    EXPECT_EQ(record->_bestScore, notes * 500);
    EXPECT_EQ(record->_rank, setting.bestRank);
    EXPECT_EQ(profile()->getExp()->balance(), 35);
    EXPECT_EQ(profile()->getCoin()->balance(), 0);

    advance(6);
    EXPECT_TRUE(showsText("100%"));
    leaveResult();
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, FlawlessPlay,
    testing::Values(Setting{"Simple", modeOf<SimpleGameMode>, Code::CODE_DIFFICULTY_EASY, 3, RANK_B},
                    Setting{"Night", modeOf<SimpleNightGameMode>, Code::CODE_DIFFICULTY_NORMAL, 4, RANK_A},
                    Setting{"Notes", modeOf<NotesGameMode>, Code::CODE_DIFFICULTY_HARD, 5, RANK_S},
                    Setting{"Guitar", modeOf<GuitarGameMode>, Code::CODE_DIFFICULTY_HELL, 6, RANK_SSS},
                    Setting{"Candy", modeOf<SkyGameMode>, Code::CODE_DIFFICULTY_MADNESS, 3, RANK_SSS},
                    Setting{"Invader", modeOf<InvaderGameMode>, Code::CODE_DIFFICULTY_MADNESS, 6, RANK_SSS}),
    [](const auto& info) { return info.param.name; });

/// A player who never taps, up to the offer of the continue.
class IdlePlayer : public testing::Test {
protected:
    // Stops at the open offer, which comes one second into the freeze: not yet after 0.9 s, but
    // after 1.1 s. If an ASSERT fails here, GoogleTest skips the test's body.
    void SetUp() override {
        startGame();
        song = chartedSong();
        play = startPlay(song, modeOf());
        ASSERT_TRUE(advanceUntil([this] { return play->isFreezed(); }));
        advance(0.9);
        ASSERT_FALSE(shows<Alert>());
        advance(0.2);
        ASSERT_TRUE(showsText("Continue?"));
    }

    void expectFailure() const {
        advance(3);
        EXPECT_FALSE(shows<Alert>());
        EXPECT_TRUE(showsText("Try Again!"));
        EXPECT_EQ(recordOf(song)->_rank, RANK_F);
        // A failed play still earns 20, against 35 for a win.
        EXPECT_EQ(profile()->getExp()->balance(), 20);
        leaveResult();
    }

    Ref<BaseSongData> song;
    // Weak, so that the fixture does not keep a play alive that the game has left.
    Weak<CoreScript> play;
};

TEST_F(IdlePlayer, DeclinesTheContinueAndFailsWithoutMisses) {
    tap("Nope");
    expectFailure();
    // Declining ends the play with one mistake and no misses, while going on after a continue
    // leads to three misses.
    EXPECT_EQ(recordOf(song)->_miss, 0);
    EXPECT_EQ(recordOf(song)->_mistake, 1);
}

TEST_F(IdlePlayer, CannotAffordTheContinue) {
    tap("Continue\n10 Energy");
    EXPECT_TRUE(showsText("Remaining energy is not enough."));
    tap("Back To Menu");
    expectFailure();
}

TEST_F(IdlePlayer, GetsOnlyOneContinue) {
    PlayerProxy::CURRENT_PROXY()->addCoin(50);
    tap("Continue\n10 Energy");
    // The next freeze has a whole second again.
    ASSERT_TRUE(advanceUntil([this] { return play->isFreezed(); }));
    advance(0.9);
    EXPECT_FALSE(play->isCompleted());
    // The second freeze ends the play by itself; expectFailure() then finds no new offer.
    ASSERT_TRUE(advanceUntil([this] { return play->isCompleted(); }));
    expectFailure();
    EXPECT_EQ(recordOf(song)->_miss, 3);
    // Of the 50 added, one continue took 10.
    EXPECT_EQ(profile()->getCoin()->balance(), 40);
}

TEST(SecondPlay, HasTheSameLanesAndAnalysesNothing) {
    startGame();
    const auto song = librarySong("drums.wav", {.seconds = 20, .hitsPerSecond = 3});
    const auto mode = modeOf(Code::CODE_DIFFICULTY_HARD, 5);
    ScriptedPlayer players[2];
    for (ScriptedPlayer& player : players) {
        startPlay(song, mode);
        ASSERT_TRUE(player.playToTheEnd());
        // The first result has to be left before the same song can be started again.
        leaveResult();
    }
    // 20 * 3 = 60 hits; more than 40 notes make it unlikely that the lanes agree by chance.
    EXPECT_GT(players[0].lanes().size(), 40U);
    EXPECT_EQ(players[1].lanes(), players[0].lanes());
    // One analysis was completed for two plays, so the second took its notes from what the first
    // had stored.
    EXPECT_THAT(traces(), testing::Contains(testing::HasSubstr("Complete Detection")).Times(1));
}

} // namespace
} // namespace cadenzo
