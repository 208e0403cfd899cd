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
    Ref<GameStat> stat = make<GameStat>(nullptr, 0.7);
    Ref<StatProxy> view;
};

TEST_F(Statistics, OnlyAMistakeEndsACombo) {
    hit(2);
    miss(1);
    hit(1);
    stat->recordUserAction(false);
    hit(2);
    EXPECT_EQ(stat->totalCombo->value(), 2);
    EXPECT_EQ(stat->bestCombo(), 3U);
    EXPECT_EQ(stat->totalInteraction->value(), 5);
    EXPECT_EQ(stat->totalInteraction->ceiling(), 6);
    stat->update();
    EXPECT_EQ(stat->totalDelayScore->value(), 127);
}

TEST_F(Statistics, AResultClimbsToItsValues) {
    hit(210);
    view->fromStatResult(stat);
    const auto score = view->createScoreTxt();
    const auto completion = view->createProgressLabel(100);
    const auto perfect = view->createPerfectBar(106, 16);
    advanceFrames();
    EXPECT_EQ(score->text(), "11666");
    advance(5);
    EXPECT_EQ(score->text(), "105000");
    EXPECT_EQ(completion->text(), "87.5%\nCompletion");
    EXPECT_EQ(perfect->value() / perfect->maximum(), 0.875);
}

TEST_F(Statistics, AFailedCheckpointHoldsTheCompletionAtItsMark) {
    miss(90);
    EXPECT_FALSE(stat->isFailToPass()) << "the checkpoint has not come yet";
    hit(150);
    view->fromStatResult(stat);
    advance(5);
    EXPECT_EQ(view->delayInteraction->toString(), "50.4%\nCompletion");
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
    EXPECT_EQ(view->delayScore->value(), 0);
    view->fromSaveData(nullptr);
    advance(1);
    EXPECT_EQ(view->proCombo->toString(), "0");
    EXPECT_EQ(view->proDifficulty->toString(), "Unknown");
    EXPECT_EQ(view->delayMistake->value(), 0);
}

} // namespace
} // namespace cadenzo
