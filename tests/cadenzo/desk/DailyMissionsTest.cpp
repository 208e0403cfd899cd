/*
 * Works through the daily missions by tapping the same buttons as a player: the list of missions
 * opens a dialog for the next one, and that dialog starts a song, a share or a video. Each
 * finished or aborted mission takes one of the three the day allows, and the list shows it as won
 * or lost. Rewards go to the coin balance, which the screens call Energy. Most tests open the list
 * again at the end, because the number of remaining missions shows what was really counted.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "platform/display/MovieClip.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "vantor/display/theme/AtlasPicture.h"
#include "vantor/services/ad/AdNetworkManager.h"

#include <set>

using namespace support;
using namespace cadenzo;

namespace {

Ref<DailyQuestResponseBox> openMissions() {
    // Starts the game each time, so a later call within a test shows what the list looks like
    // after a new start.
    startGame();
    // The menu has this button, but does not show it.
    find<MainScreen>()->btnDailyQuest->dispatchEventWith(Event::TRIGGERED);
    advance(0.2);
    return find<DailyQuestResponseBox>();
}

void abortMission() {
    // Start in the list only opens the mission's dialog. Aborting there still uses up the mission,
    // which the list then shows as lost.
    tap("Start");
    tap("Abort");
    advance(0.2);
}

/// What each mission's button shows: won, lost, next or later.
std::vector<std::string> missionStates(DailyQuestResponseBox* box) {
    std::vector<std::string> states;
    for (const Button* button : findAll<Button>(box)) {
        // The box has other buttons too; only those labelled as missions belong in the result, in
        // the order in which they are found.
        if (!button->label().starts_with("Mission ")) {
            continue;
        }
        const auto* icon = as<Image>(button->defaultIcon());
        // A won mission is recognised by its animated icon alone, so other tests simply count the
        // MovieClips in the box.
        if (as<MovieClip>(button->defaultIcon())) {
            states.emplace_back("won");
        } else if (icon && icon->texture() == atlasPicture("icons/note_loss_large")) {
            states.emplace_back("lost");
        } else if (icon && icon->texture() == atlasPicture("icons/note_start_large")) {
            // The next mission and the later ones share one picture and differ only in whether the
            // button is fully opaque.
            states.emplace_back(button->alpha() == 1 ? "next" : "later");
        } else {
            states.emplace_back("?");
        }
    }
    return states;
}

TEST(MissionCode, TheFirstMissionIsFixedAndLaterOnesComeInEveryCombination) {
    std::map<int, std::set<std::tuple<double, int, int>>> drawn;
    for (int draw = 0; draw < 600; ++draw) {
        // The argument is the mission's place in the day, from 0 to 2, and each place gets 200 of
        // the 600 draws.
        const MissionCode mission = MissionCode::draw(draw % 3);
        ASSERT_TRUE(mission.isPlaySongMission());
        drawn[draw % 3].emplace(mission.passingRatio(), mission.targetCombo(), mission.reward());
    }
    EXPECT_THAT(drawn[0], testing::ElementsAre(std::tuple(0.7, 50, 10)));
    // Sets drop repeated draws, so 12 is the number of different missions seen. They are also
    // sorted, which makes the last element the hardest one: ratio 0.9, combo 150, reward 15.
    EXPECT_EQ(drawn[1].size(), 12U);
    EXPECT_EQ(*drawn[2].rbegin(), std::tuple(0.9, 150, 15));
}

TEST(DailyMissions, AResultCountsAtOnceAndIsStillShownAtTheNextStart) {
    inEarlierRun([] {
        const auto box = openMissions();
        abortMission();
        // The run ends without closing the box. One lost and one won mission must nevertheless
        // leave 1 of 3.
        box->setMissionResult(true);
    });
    const auto box = openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 1"));
    EXPECT_EQ(findAll<MovieClip>(box).size(), 1U);
}

TEST(DailyMissions, EachMissionOfTheDayIsTheNextOfTheListAndShowsAsNext) {
    // Only the first mission of a day pays 10.
    const auto box = openMissions();
    EXPECT_THAT(missionStates(box), testing::ElementsAre("next", "later", "later"));
    tap("Start");
    // The reward tells the missions apart, so its absence after the next Start proves that the
    // list has moved on.
    EXPECT_TRUE(showsText("10 Energy"));
    tap("Abort");
    advance(0.2);
    EXPECT_THAT(missionStates(box), testing::ElementsAre("lost", "next", "later"));
    tap("Start");
    EXPECT_FALSE(showsText("10 Energy"));
    tap("Abort");
    advance(0.2);
    box->close();

    const auto again = openMissions();
    EXPECT_THAT(missionStates(again), testing::ElementsAre("lost", "lost", "next"));
    tap("Start");
    EXPECT_FALSE(showsText("10 Energy"));
}

TEST(DailyMissions, ThereAreThreeADay) {
    const auto box = openMissions();
    box->setMissionResult(true);
    // Together with the result set above this counts as one mission, not two: with the aborted
    // one, 1 of 3 remains.
    box->markDoneMission();
    abortMission();
    EXPECT_TRUE(showsText("Remaining Missions: 1"));
    abortMission();
    tap("Start");
    EXPECT_TRUE(showsText("Come Back Again Tomorrow for Another Mission!"));
    tap("Back");
    tap("Back");
    const auto later = openMissions();
    EXPECT_TRUE(showsText("Come back later!"));
    later->close();

    // Moves the clock on by 24 hours, in milliseconds, which must bring back all three missions.
    manualClock().setDate({Date::now().time + 86'400'000});
    PlayerProxy::CURRENT_PROXY()->jServer->send();
    const auto tomorrow = openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 3"));
    abortMission();
    // The mission won the day before must no longer be shown as won.
    EXPECT_THAT(findAll<MovieClip>(tomorrow), testing::IsEmpty());
}

TEST(DailyMissions, AWonSongPaysItsRewardAndLeadsBackToTheNextMission) {
    chartedSong({.seconds = 151, .artist = "Band", .options = "-ar 8000 -ac 1"});
    openMissions();
    tap("Start");
    // The first Start is the button of the list, the second that of the mission's dialog.
    tap("Start");
    ASSERT_TRUE(waitUntil([] {
        // Waiting alone does not move the stage, so the condition advances the frames itself
        // before it looks for the button.
        advanceFrames();
        return findLabel("Ready!") != nullptr;
    }));
    tap("Ready!");
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil([] { return showsText("Well Done!"); }));
    advance(1);
    tap("Back To Menu");
    advance(2);

    // The first mission of a day always pays 10, so the amount is known without fixing any random
    // draws.
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 10);
    EXPECT_TRUE(showsText("Remaining Missions: 2"));
    EXPECT_EQ(findAll<MovieClip>(find<DailyQuestResponseBox>()).size(), 1U);
}

TEST(DailyMissions, ALongTitleIsCutShortToStayOnTheScreen) {
    const std::string title = "The Night We Missed the Last Ferry Home (Live at the Old Boathouse)";
    chartedSong({.seconds = 151, .title = title, .artist = "Band", .options = "-ar 8000 -ac 1"});
    openMissions();
    tap("Start");
    const DisplayObject* shown = findLabel(title);
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->getBounds(nullptr).right(), mainStage()->stageWidth());
}

// No song has been prepared here, so the second Start ends in a message and all three missions
// remain.
TEST(DailyMissions, WithoutASongNothingIsCounted) {
    openMissions();
    tap("Start");
    tap("Start");
    EXPECT_TRUE(showsText("Cannot found a proper song"));
    EXPECT_FALSE(shows<DailyQuestResponseBox>());
    openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 3"));
}

TEST(DailyMissions, AShareMissionPaysOnceAndCounts) {
    setDeploymentSetting("TWITTER_SITE_URL", "https://twitter.example/");
    // A code combines the kind of mission with its reward. The dialog is made by hand from it,
    // with the open list as its second argument, instead of waiting for such a mission to be
    // drawn.
    const MissionCode tweet(MissionCode::MISSION_SHARE_TWITTER | MissionCode::REWARD_30);
    const auto mission = make<StartQuestResponseBox>(tweet, openMissions());
    mission->show();
    advanceFrames(2);
    // The dialog closes on the first tap, so the second finds nothing to start.
    tapTwiceInOneFrame("Start");
    advance(2);

    EXPECT_EQ(openedPages().size(), 1U);
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 30);
    // A share that reported its success once more would still be paid once.
    mission->recieveReward();
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 30);
    openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 2"));
}

TEST(DailyMissions, AVideoMissionPaysOnlyForAVideoWatchedToItsEnd) {
    startGame();
    AdNetworkManager* adverts = AdNetworkManager::CURRENT_MANAGER();
    int numShown = 0;
    // The first function reports that a video is available and the second stands for showing it,
    // without ever reporting that it was watched.
    adverts->addIncentiveFunc([] { return true; }, [&] { ++numShown; });
    // This and the fixed draw have to be set before the list is opened, so that its next mission
    // is a video.
    MissionCode::hasVideoMissions = true;
    fixRandomDraws(0.4);
    for (int attempt = 0; attempt < 2; ++attempt) {
        openMissions();
        tap("Start");
        tap("Start");
    }
    // Both attempts showed a video but neither was completed, so nothing is paid and the same
    // mission can be started again.
    EXPECT_EQ(numShown, 2);
    EXPECT_FALSE(PlayerProxy::CURRENT_PROXY()->hasCoin(1));

    adverts->dispatchEventWith(AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO);
    // The second event must pay nothing, even though two dialogs have started a video: the balance
    // stays at 30 and one mission is counted.
    adverts->dispatchEventWith(AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO);
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 30);
    openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 2"));
}

} // namespace
