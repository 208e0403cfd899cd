#include "platform/ui/Alert.h"
#include "support/ThemedStage.h"
#include "vantor/data/local/LConsumableData.h"
#include "vantor/display/responseBoxes/ScoreSubmissionBox.h"
#include "vantor/services/gameCenter/LocalGameCenterManager.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

IGameCenter* startWithOneSlot() {
    registerClassAlias<LConsumableData>();
    make<LocalGameCenterManager>()->slotDataFactory = [](int32_t slot) {
        return slot == 1 ? Value(make<LConsumableData>("", slot)) : Value();
    };
    return DefaultGameCenterManager::CURRENT_MANAGER();
}

TEST(GameCenter, ASlotIsOneLiveObjectThatOutlastsTheRun) {
    inEarlierRun([] {
        IGameCenter* center = startWithOneSlot();
        center->getLocalSlot(1).object<LConsumableData>()->purchase(7);
        center->syncAllSlots();
    });
    IGameCenter* center = startWithOneSlot();
    EXPECT_EQ(center->getLocalSlot(1).object<LConsumableData>()->balance(), 7);
    EXPECT_TRUE(center->getLocalSlot(2).isNull());

    center->clearAllLocalSlots();
    EXPECT_EQ(center->getLocalSlot(1).object<LConsumableData>()->balance(), 0);
}

TEST(GameCenter, NamesWhatWasForgottenInSettingItUp) {
    EXPECT_THAT(DefaultGameCenterManager::CURRENT_MANAGER, FailsWith("Declare Game Center Manager before used."));
    const auto center = make<DefaultGameCenterManager>();
    EXPECT_THAT([] { make<LocalGameCenterManager>(); }, FailsWith("Game center already exist."));
    EXPECT_THAT([&] { center->getLocalSlot(1); },
                FailsWith("[WARNING] Remembet to set the factory function of default slot."));
    center->slotDataFactory = {};
    EXPECT_THAT([&] { center->getLocalSlot(1); },
                FailsWith("An error occur when reading slot data: DataFactory is needed."));
}

TEST(GameCenter, InvitesToSignInOnlyOnce) {
    struct Online : DefaultGameCenterManager {
        bool isSupported() const override { return true; }
    };
    startThemedStage();
    const auto center = make<Online>();
    center->showCenterSupportAlert();
    center->showCenterSupportAlert();
    EXPECT_EQ(findAll<Alert>().size(), 1U);
}

TEST(GameCenter, AchievementStepsAddUpAcrossRunsToTheirTotal) {
    const auto submit = [](int steps) {
        const auto center = make<LocalGameCenterManager>();
        center->addAchievement("songs", nullptr, "Five Songs", "Play them");
        center->submitAchievement("songs", steps, 5);
        center->submitAchievement("unregistered");
        return center;
    };
    inEarlierRun([&] { submit(2); });
    startThemedStage();
    submit(4)->showAchievementsView();
    advanceFrames(2);

    ObjectRecord stored(LocalGameCenterManager::LOCAL_ACHIEVEMENT_RECORD);
    EXPECT_EQ(stored.getProperty("songs"), Value(Value::Map{{"addSteps", 5}, {"maxSteps", 5}}));
    EXPECT_FALSE(stored.hasProperty("unregistered"));
    EXPECT_TRUE(showsText("Five Songs"));
}

TEST(GameCenter, EveryAchievementsViewShowsTheOneListStillWorking) {
    startThemedStage();
    const auto center = make<LocalGameCenterManager>();
    for (int i = 0; i < 12; ++i) {
        center->addAchievement(fmt::format("a{}", i), picture("bug"), fmt::format("Song {}", i), "Play it");
    }
    center->showAchievementsView();
    advanceFrames(2);
    List* list = find<List>();
    const Weak<BaseResponseBox> firstView = find<BaseResponseBox>();
    tap("Back");
    advanceFrames(2);
    EXPECT_FALSE(firstView) << "A closed view is kept.";

    center->showAchievementsView();
    advanceFrames(2);
    ASSERT_EQ(find<List>(), list);
    drag(middleOf(list), middleOf(list) - Point{0, 150});
    advance(1);
    EXPECT_GT(list->verticalScrollPosition(), 0);
}

struct Leaderboard : testing::Test {
    Leaderboard() { startThemedStage(); }

    void submit(const std::string& name, int score, const char* response = "Submit") {
        center->submitScore("board", score);
        advanceFrames(2);
        find<ScoreSubmissionBox>()->textInput()->setText(name);
        tap(response);
    }

    std::vector<std::string> shownBoard() {
        center->showLeaderboardView();
        advanceFrames(2);
        tap(find<BaseResponseBox>()->getTemplate()->respRight());
        advanceFrames(2);
        std::vector<std::string> lines;
        for (const ItemRenderer* row : findAll<ItemRenderer>()) {
            lines.push_back(row->label() + " " + shownTexts(row->accessory()).front());
        }
        return lines;
    }

    Ref<LocalGameCenterManager> center = make<LocalGameCenterManager>();
};

TEST_F(Leaderboard, KeepsTheHighestScoresThatWereConfirmed) {
    center->addLeaderboard("Points", "board", true, 2);
    submit("Ann", 9);
    submit("Bo", 100);
    submit("Cy", 20);
    submit("Ed", 20); // a tie leaves the holder in place
    submit("Di", 500, "Back");
    EXPECT_THAT(shownBoard(), ElementsAre("Name Score", "1. Bo 100", "2. Cy 20"));
}

TEST_F(Leaderboard, WhereTheLowestWinsItKeepsTheLowest) {
    center->addLeaderboard("Time", "board", false, 2);
    submit("Ann", 9);
    submit("Bo", 100);
    submit("Cy", 20);
    submit("Ed", 20);
    EXPECT_THAT(shownBoard(), ElementsAre("Name Score", "1. Ann 9", "2. Cy 20"));
}

} // namespace
