/*
 * Takes a daily mission from the quest box through the song's analysis and play back to the menu,
 * and checks what the profile and the mission record keep. load() brings each test to the Ready!
 * label; the test then wins, loses, leaves or cancels, and expectBackAtTheMissions() checks the
 * return. A win, a loss and an early exit all count as done, but only the win pays.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "support/Game.h"
#include "support/Plays.h"

namespace cadenzo {
namespace {

using namespace support;

class Mission : public testing::Test {
protected:
    /// Starts a mission on the only song that is fit for one.
    static void load(std::size_t notes) {
        std::vector<double> beatTimes(notes);
        // Adds before it returns, so the first beat is at 1/6 s and the 250th at about 41.7 s,
        // well within the song.
        std::ranges::generate(beatTimes, [time = 0.0]() mutable { return time += 1 / 6.0; });
        chartedSong(beatTimes, {.seconds = 155, .artist = "The Drummers"});
        startGame();

        PlayerProxy* profile = PlayerProxy::CURRENT_PROXY();
        const auto missions = make<DailyQuestResponseBox>(profile->jServer, profile->slot()->getQuestCompleteDates());
        missions->show();
        advance(1);
        const MissionCode code(MissionCode::MISSION_PLAY_SONG | MissionCode::HIT_RATIO_80 | MissionCode::COMBO_75 |
                               MissionCode::REWARD_15);
        make<StartQuestResponseBox>(code, missions)->show();
        advance(1);
        tap("Start");
        // The label also appears for a song with too few notes, so the test with 249 gets past
        // this wait.
        ASSERT_TRUE(advanceUntil([] { return findLabel("Ready!") != nullptr; }, 20));
        advanceFrames();
    }

    // `done` is the number of completion times the profile should hold. Experience stays 0 however
    // the mission ended.
    static void expectBackAtTheMissions(std::size_t done) {
        ASSERT_TRUE(advanceUntil([] { return shows<MainScreen>() && !currentPlay(); }));
        advance(1);
        EXPECT_EQ(findAll<DailyQuestResponseBox>().size(), 1U);
        EXPECT_EQ(profile()->getQuestCompleteDates()->_actionLocalTimes.size(), done);
        EXPECT_EQ(profile()->getExp()->balance(), 0);
    }
    static GroupPlayerSlotData* profile() { return PlayerProxy::CURRENT_PROXY()->slot(); }
};

TEST_F(Mission, IsFreeAndAWinPaysItsReward) {
    load(250);
    // No coins were added before this, so Ready! must work on an empty balance.
    tap("Ready!");
    ScriptedPlayer player;
    // Note 12 comes too late for its window: it freezes the play and ends a combo of twelve, notes
    // 0 to 11.
    player.lateness = [](int note) { return note == 12 ? 0.2 : 0; };
    ASSERT_TRUE(player.playToTheEnd());
    // Read now, because the play is gone once the menu is back.
    const std::string url = currentPlay()->songData()->url();
    // The best combo on show changes when a combo ends, so it still reads 12. The unbroken run
    // since then is far above 75 and meets the goal, as the next check shows.
    EXPECT_TRUE(showsText("12 / 75"));
    EXPECT_FALSE(currentPlay()->statResult()->isFailToPass());
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(1);
    tap("Back To Menu");
    expectBackAtTheMissions(1);
    EXPECT_EQ(profile()->getCoin()->balance(), 15);
    EXPECT_EQ(ObjectRecord("MissionResults").getProperty("M0"), Value(true));
    // The song keeps the play like any other.
    const SongSlotData* record = SaveSlotManager::CURRENT_MANAGER()->getFileRecord(url);
    // The late hit is worth 500 like the others, though it is recorded as Nice.
    EXPECT_EQ(record->_bestScore, 250 * 500);
    EXPECT_EQ(record->_perfect, 249);
    EXPECT_EQ(record->_nice, 1);
}

TEST_F(Mission, ALossPaysNoRewardAndIsRecordedAsLost) {
    load(250);
    tap("Ready!");
    ScriptedPlayer player;
    // NaN means the note is never tapped, so the freeze runs out of time.
    player.lateness = [](int note) { return note == 12 ? NaN : 0; };
    ASSERT_TRUE(player.playUntil([] { return showsText("TIME IS UP!"); }));
    tap("Nope");
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    EXPECT_TRUE(showsText("Try Again!"));
    advance(1);
    tap("Back To Menu");
    expectBackAtTheMissions(1);
    EXPECT_EQ(profile()->getCoin()->balance(), 0);
    ObjectRecord results("MissionResults");
    // A loss must be stored as false, which is not the same as having no entry.
    ASSERT_TRUE(results.hasProperty("M0"));
    EXPECT_EQ(results.getProperty("M0"), Value(false));
}

TEST_F(Mission, LeftAfterReadyCountsAsDoneWithoutAReward) {
    load(250);
    tap("Ready!");
    advance(0.5);
    currentPlay()->exitGame();
    expectBackAtTheMissions(1);
    EXPECT_EQ(profile()->getCoin()->balance(), 0);
}

TEST_F(Mission, WithTooFewNotesIsCancelledAndNotCounted) {
    // One note fewer than the 250 with which the other missions can be played.
    load(249);
    EXPECT_TRUE(showsText("(Only 249 notes were detected.)"));
    tap("Back");
    expectBackAtTheMissions(0);
}

} // namespace
} // namespace cadenzo
