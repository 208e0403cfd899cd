/*
 * Plays songs through to the result dialog, or pauses one, and checks what the dialogs show and
 * what they leave behind. A scripted player or single timed taps drive the play, after which the
 * tests advance the game until the result box appears and read its template children by name. Each
 * test that reaches a result closes it with leaveResult, which in the table-driven test clears the
 * way for the next play in the same game.
 */
#include "cadenzo/FrameResource.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/net/UrlText.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "vantor/display/social/PromoteManager.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(ResultDialog, StampsTheRankTweetsTheScoreAndHandsThePromotionButtonsBack) {
    setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example/");
    startGame();
    // The play is held in a Ref because its total score is read after the song has ended, to
    // compare it with the text of the tweet.
    const Ref<CoreScript> play = startPlay(chartedSong(), modeOf());
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(3);
    const DefaultTemplate* result = find<CompletionResponseBox>()->getTemplate();

    EXPECT_TRUE(showsText("Well Done!"));
    // This rules out just the F stamp; exact stamps for known hit patterns are compared in the
    // next test.
    EXPECT_NE(as<Image>(result->getChildByName("rank"))->texture(), FrameResource::instance().rankStamp_texture_rank_f);
    tap(result->getChildByName("twitter"));
    ASSERT_EQ(openedPages().size(), 1U);
    EXPECT_EQ(ParsedUrl::parse(openedPages().front())->parameter("text"),
              fmt::format("Just got a score of {} in Cadenzo!", toInt32(play->statResult()->totalScore->value())));

    leaveResult();
    // The promotion buttons come from the manager, not from the dialog. Closing the dialog must
    // take them off the display yet leave their TRIGGERED listener in place, or they would do
    // nothing when shown elsewhere.
    const Button* promotion = PromoteManager::CurrentManager()->buttons().front();
    EXPECT_EQ(promotion->parent(), nullptr);
    EXPECT_TRUE(promotion->hasEventListener(Event::TRIGGERED));
}

TEST(ResultDialog, ShowsThePlaysOwnRankBestComboDifficultyAndDuration) {
    startGame();
    const FrameResource& stamps = FrameResource::instance();
    const struct {
        const char* play;
        std::int32_t level;
        double seconds;
        /// How far from the line every note is hit, and after how many hits a press finds nothing. The notes come every
        /// 0.8 s from the second second until a second and a half before the end.
        double fromLine;
        int strayAfter;
        Texture* stamp;
        const char* bestCombo;
        const char* difficulty;
        const char* duration;
    } plays[] = {
        {"Hard, all Perfect, one mistake", BaseGameMode::CODE_DIFFICULTY_HARD, 14, 0, 9,
         stamps.rankStamp_texture_rank_s, "9", "Hard", "0:14"},
        {"Normal, all OK", BaseGameMode::CODE_DIFFICULTY_NORMAL, 9, -0.2, 0, stamps.rankStamp_texture_rank_b, "7",
         "Normal", "0:09"},
        {"Hell, all Perfect", BaseGameMode::CODE_DIFFICULTY_HELL, 11, 0, 0, stamps.rankStamp_texture_rank_sss, "10",
         "Hell", "0:11"},
        // A custom level is ranked by its own details, here those it starts with: Normal's.
        {"Custom as it comes, all Perfect", BaseGameMode::CODE_DIFFICULTY_CUSTOM, 9, 0, 0,
         stamps.rankStamp_texture_rank_a, "7", "Custom", "0:09"},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.play);
        std::vector<double> beatTimes;
        // The length fixes the number of notes and so the best combo. For 14 s the times run from
        // 2 in steps of 0.8 while below 12.5, which gives 14 notes; 11 s gives 10 and 9 s gives 7.
        for (double time = 2; time < play.seconds - 1.5; time += 0.8) {
            beatTimes.push_back(time);
        }
        startPlay(chartedSong(beatTimes, {.seconds = play.seconds}), modeOf(play.level));
        for (int hit = 1; hit <= std::ssize(beatTimes); ++hit) {
            ScriptedPlayer::tapNextNoteAt(play.fromLine);
            advanceFrames(2);
            // Hits count from 1, so a strayAfter of 0 means no stray press. The press comes 0.3 s
            // after the hit, well before the next note at 0.8 s. In the Hard play it breaks the
            // combo at 9, and the 5 notes left cannot beat that.
            if (hit == play.strayAfter) {
                advance(0.3);
                pressKey('D');
            }
        }
        ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
        advance(3);
        const DefaultTemplate* result = find<CompletionResponseBox>()->getTemplate();
        EXPECT_EQ(as<Image>(result->getChildByName("rank"))->texture(), play.stamp);
        EXPECT_EQ(resultFact("Best Combo"), play.bestCombo);
        EXPECT_EQ(resultFact("Difficulty"), play.difficulty);
        EXPECT_EQ(resultFact("Duration"), play.duration);
        leaveResult();
    }
}

TEST(PauseDialog, StaysBeneathWhatItsRowsOpenAndExitLeavesWithoutAResult) {
    startGame();
    CoreScript* play = startPlay(chartedSong(), modeOf());
    play->pauseGame();
    make<PauseResponseBox>(play)->show();
    advanceFrames(2);

    tap("Settings");
    EXPECT_TRUE(shows<OptionResponseBox>());
    tap("Don't Save");
    // Tapping a second row straight after "Don't Save" works only if the pause dialog is still
    // there beneath the settings. "Exit" below proves the same for the alert.
    tap("More Our Games");
    EXPECT_TRUE(showsText("Please ensure internet connection is on."));
    tap("Back");
    tap("Exit");
    advance(3);

    EXPECT_TRUE(shows<SongListScreen>());
    EXPECT_FALSE(shows<CompletionResponseBox>());
    EXPECT_EQ(PauseResponseBox::current, nullptr);
}

} // namespace
