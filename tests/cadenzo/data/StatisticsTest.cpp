/*
 * Feeds notes and their outcomes into a GameStat and checks the combo, the rank and the result
 * view built from it. Each simulated note is first announced with interpreteCurrentBeat and then
 * judged by raising one of the totals, while a wrong tap goes through recordUserAction and uses up
 * no note. The StatProxy takes the finished statistics or a saved record and moves its displayed
 * values there over time, so the tests advance the stage before they read final numbers.
 */
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/data/proxy/StatProxy.h"
#include "cadenzo/data/slots/SongSlotData.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "support/ThemedStage.h"
#include "vantor/display/components/HorizontalBar.h"

namespace cadenzo {
namespace {

using namespace support;
using Mode = BaseGameMode;

// The song has 240 notes, so six of them make 2.5 percent. The view must be on the juggler, or its
// values would not move when time advances.
class Statistics : public testing::Test {
protected:
    void SetUp() override {
        startThemedStage();
        mode = make<BaseGameMode>("", true);
        stat->multiplierDifficulties = 1;
        stat->interpreteBeats(std::vector<Beat>(240), mode);
        stat->init();
        view = make<StatProxy>();
        mainJuggler()->add(view);
    }

    /// That many notes come, and `outcome` befalls each.
    void pass(int count, const std::function<void()>& outcome) {
        for (int note = 0; note < count; ++note) {
            // The note has to come before its outcome is set, as it does in a song, so that the
            // number of notes so far includes it.
            stat->interpreteCurrentBeat(mode->createBeatAnchor({}, false));
            outcome();
        }
    }
    void hit(int count) {
        pass(count, [this] {
            stat->setTotalPerfect(stat->totalPerfect() + 1);
            stat->addScore(500);
        });
    }
    void miss(int count) {
        pass(count, [this] { stat->setTotalMiss(stat->totalMiss() + 1); });
    }

    Ref<BaseGameMode> mode;
    // Built together with the fixture, so it exists before SetUp starts the stage and makes the
    // mode.
    Ref<GameStat> stat = make<GameStat>(nullptr, 0.7);
    Ref<StatProxy> view;
};

TEST_F(Statistics, OnlyAMistakeEndsACombo) {
    hit(2);
    miss(1);
    hit(1);
    // The miss above left the combo running, so 2 + 1 hits make the best combo of 3. This wrong
    // tap ends it, and the two hits that follow give the current combo of 2.
    stat->recordUserAction(false);
    hit(2);
    EXPECT_EQ(stat->totalCombo->value(), 2);
    EXPECT_EQ(stat->bestCombo(), 3U);
    EXPECT_EQ(stat->totalInteraction->value(), 5);
    // Six notes have come and five were hit; the wrong tap counts in neither number.
    EXPECT_EQ(stat->totalInteraction->ceiling(), 6);
    stat->update();
    // Five hits added 2500 points, of which the delayed score shows only 127 after one update.
    EXPECT_EQ(stat->totalDelayScore->value(), 127);
}

TEST(PlayStatistics, TheRankComesFromTheCountsOfEachKindOfHitAndFromTheMistakes) {
    startThemedStage();
    const auto mode = make<BaseGameMode>("", true);
    // A song of 200 notes: each one in them is half a percent.
    const struct {
        // Many rows come in pairs, one on a limit and one a single note or mistake short of it.
        // For example, 160 OK of 200 are 80 percent and give B, while 159 are 79.5 percent and
        // give C.
        const char* play;
        std::int32_t difficulty;
        unsigned perfect;
        unsigned nice;
        unsigned ok;
        unsigned mistakes;
        Rank rank;
    } plays[] = {
        {"Hell, three quarters Perfect", Mode::DIFFICULTY_HELL, 150, 50, 0, 0, RANK_SSS},
        {"Hell, a Perfect short of that", Mode::DIFFICULTY_HELL, 149, 51, 0, 0, RANK_S},
        {"Hell, flawless with 9 mistakes", Mode::DIFFICULTY_HELL, 200, 0, 0, 9, RANK_SSS},
        {"Hell, flawless with 10 mistakes", Mode::DIFFICULTY_HELL, 200, 0, 0, 10, RANK_A},
        {"Madness, three quarters Perfect", Mode::DIFFICULTY_MADNESS, 150, 50, 0, 9, RANK_SSS},
        {"Madness, a Perfect short of that", Mode::DIFFICULTY_MADNESS, 149, 51, 0, 9, RANK_S},
        {"Hard, nine tenths Nice", Mode::DIFFICULTY_HARD, 0, 180, 20, 0, RANK_S},
        {"Hard, a Nice short of that", Mode::DIFFICULTY_HARD, 0, 179, 21, 0, RANK_A},
        {"Hard, nine tenths Perfect and the rest missed", Mode::DIFFICULTY_HARD, 180, 0, 0, 0, RANK_S},
        {"Hard, flawless with 9 mistakes", Mode::DIFFICULTY_HARD, 200, 0, 0, 9, RANK_S},
        {"Hard, flawless with 10 mistakes", Mode::DIFFICULTY_HARD, 200, 0, 0, 10, RANK_A},
        {"Hard, three quarters Nice", Mode::DIFFICULTY_HARD, 0, 150, 50, 0, RANK_A},
        {"Hard, a Nice short of that", Mode::DIFFICULTY_HARD, 0, 149, 51, 0, RANK_B},
        {"Hard, flawless with 19 mistakes", Mode::DIFFICULTY_HARD, 200, 0, 0, 19, RANK_A},
        {"Hard, flawless with 20 mistakes", Mode::DIFFICULTY_HARD, 200, 0, 0, 20, RANK_B},
        {"Normal, three quarters Nice", Mode::DIFFICULTY_NORMAL, 0, 150, 50, 39, RANK_A},
        {"Normal, a Nice short of that", Mode::DIFFICULTY_NORMAL, 0, 149, 51, 0, RANK_B},
        {"Normal, flawless with 40 mistakes", Mode::DIFFICULTY_NORMAL, 200, 0, 0, 40, RANK_B},
        {"Easy, flawless", Mode::DIFFICULTY_EASY, 200, 0, 0, 0, RANK_B},
        {"four fifths OK", Mode::DIFFICULTY_MADNESS, 0, 0, 160, 0, RANK_B},
        {"an OK short of that", Mode::DIFFICULTY_MADNESS, 0, 0, 159, 0, RANK_C},
        {"65 % OK", Mode::DIFFICULTY_EASY, 0, 0, 130, 0, RANK_C},
        {"an OK short of that", Mode::DIFFICULTY_EASY, 0, 0, 129, 0, RANK_D},
        {"half OK", Mode::DIFFICULTY_NORMAL, 0, 0, 100, 0, RANK_D},
        {"an OK short of that", Mode::DIFFICULTY_NORMAL, 0, 0, 99, 0, RANK_F},
    };
    for (const auto& play : plays) {
        // Totals only grow, so every play needs statistics of its own.
        const auto stat = make<GameStat>(nullptr, 0.7);
        stat->interpreteBeats(std::vector<Beat>(200), mode);
        // Takes the getter and setter of one total as member pointers, and for each note writes
        // the value just read plus one.
        const auto judge = [&](unsigned count, auto total, auto setTotal) {
            for (unsigned note = 0; note < count; ++note) {
                stat->interpreteCurrentBeat(mode->createBeatAnchor({}, false));
                (*stat.*setTotal)((*stat.*total)() + 1);
            }
        };
        judge(play.perfect, &GameStat::totalPerfect, &GameStat::setTotalPerfect);
        judge(play.nice, &GameStat::totalNice, &GameStat::setTotalNice);
        judge(play.ok, &GameStat::totalOK, &GameStat::setTotalOK);
        // The remaining notes are missed, so that all 200 have come: 180 Perfect leave 20 misses.
        // The subtraction is unsigned, so the three counts of a row must not exceed 200 together.
        judge(200 - play.perfect - play.nice - play.ok, &GameStat::totalMiss, &GameStat::setTotalMiss);
        // Wrong taps come on top of the notes, which is how a flawless play can still have 20
        // mistakes and drop to B in Hard.
        for (unsigned mistake = 0; mistake < play.mistakes; ++mistake) {
            stat->recordUserAction(false);
        }
        EXPECT_EQ(stat->calculateRank(play.difficulty), play.rank) << play.play;
    }
}

TEST_F(Statistics, AResultClimbsToItsValues) {
    hit(210);
    view->fromStatResult(stat);
    const auto score = view->createScoreTxt();
    const auto completion = view->createProgressLabel(100);
    const auto perfect = view->createPerfectBar(106, 16);
    advanceFrames();
    // 210 hits of 500 points make 105000, and the first frame shows a ninth of that, cut to a
    // whole number.
    EXPECT_EQ(score->text(), "11666");
    advance(5);
    EXPECT_EQ(score->text(), "105000");
    // 210 of 240 notes are 87.5 percent; the bar below reaches the same share.
    EXPECT_EQ(completion->text(), "87.5%\nCompletion");
    EXPECT_EQ(perfect->value() / perfect->maximum(), 0.875);
}

TEST_F(Statistics, AResultShowsTheShareOfEachJudgementAndOfTheMistakes) {
    // 120, 60, 36 and 24 use up all 240 notes and give 0.5, 0.25, 0.15 and 0.1. The 12 mistakes
    // are measured against the same 240 and give 0.05.
    hit(120);
    pass(60, [this] { stat->setTotalNice(stat->totalNice() + 1); });
    pass(36, [this] { stat->setTotalOK(stat->totalOK() + 1); });
    miss(24);
    for (int mistake = 0; mistake < 12; ++mistake) {
        stat->recordUserAction(false);
    }
    view->fromStatResult(stat);
    std::vector<Ref<HorizontalBar>> bars;
    for (const auto create : {&StatProxy::createPerfectBar, &StatProxy::createNiceBar, &StatProxy::createOKBar,
                              &StatProxy::createMissBar, &StatProxy::createMistakeBar}) {
        // Default arguments do not apply in a call through a member pointer, so the third one is
        // written out here.
        bars.push_back((*view.*create)(106, 16, -1));
    }
    advance(5);
    std::vector<double> shares;
    for (const HorizontalBar* bar : bars) {
        shares.push_back(bar->value() / bar->maximum());
    }
    EXPECT_THAT(shares, testing::ElementsAre(0.5, 0.25, 0.15, 0.1, 0.05));
}

TEST_F(Statistics, AFailedCheckpointHoldsTheCompletionAtItsMark) {
    miss(90);
    EXPECT_FALSE(stat->isFailToPass()) << "the checkpoint has not come yet";
    hit(150);
    view->fromStatResult(stat);
    advance(5);
    // 150 of 240 hits would be 62.5 percent. The view shows 50.4 instead, which is 121 of 240,
    // just past the middle of the song.
    EXPECT_EQ(view->delayInteraction->toString(), "50.4%\nCompletion");
    // A caller therefore has to act on the verdict when it first gets it, since asking again does
    // not repeat it.
    EXPECT_FALSE(stat->isFailToPass()) << "the verdict is given once";
}

TEST_F(Statistics, EachSelectedRecordClimbsFromZero) {
    EXPECT_EQ(view->proCombo->toString(), "- Empty -");
    SongSlotData record;
    record.setRecord(1, BaseGameMode::DIFFICULTY_HARD, RANK_A, 12, 30000, 0, 0, 0, 0, 3, 0);
    view->fromSaveData(&record);
    advance(5);
    EXPECT_EQ(view->delayMistake->value(), 1);
    EXPECT_EQ(view->proDifficulty->toString(), "Hard");

    view->fromSaveData(&record);
    // Choosing the same record again also starts from zero, and does so at once, before any time
    // has passed.
    EXPECT_EQ(view->delayScore->value(), 0);
    view->fromSaveData(nullptr);
    advance(1);
    // Taking the record away leads to "0" and "Unknown", not back to the "- Empty -" shown before
    // the first choice.
    EXPECT_EQ(view->proCombo->toString(), "0");
    EXPECT_EQ(view->proDifficulty->toString(), "Unknown");
    EXPECT_EQ(view->delayMistake->value(), 0);
}

} // namespace
} // namespace cadenzo
