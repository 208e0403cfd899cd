/*
 * Checks what the game demands before a song from the list may be played, then some rules of the
 * whole app, such as screen changes, loudness, save warnings, muting and the stage size. The
 * fixture makes two songs, starts the game and walks to the song list. Its tests pick a row by
 * title, press Next, advance the game and look for a refusal or a current play.
 */
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/screens/AboutScreen.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/game/TutorialScript.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/SimulatedAudio.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/sound/SoundManager.h"

namespace cadenzo {
namespace {

using namespace support;

class StartRules : public testing::Test {
protected:
    void SetUp() override {
        makeMusicFile("drums.wav", {.seconds = 61, .title = "Drums", .artist = "Us"});
        makeMusicFile("bought.m4p", {.seconds = 61, .title = "Bought", .artist = "Them"});
        startGame();
        tap(find<MainScreen>()->btnPlay);
        advance(3);
        dismissPopUps();
        songList = find<SongListScreen>();
        // A fatal failure here keeps the test body from running, so the tests may use songList
        // without a null check.
        ASSERT_TRUE(songList);
    }

    void choose(const std::string& title) const {
        for (const auto& row : songList->list()->dataProvider()->items()) {
            // A prefix is enough, and the loop does not stop at a hit: of several matches the last
            // stays selected, and without one the old selection stays.
            if (as<SongListItem>(row)->title().starts_with(title)) {
                songList->list()->setSelectedItem(row);
            }
        }
        advance(1);
    }
    void expectRefusal(std::string_view reason) const {
        tap(songList->btnNext());
        EXPECT_TRUE(showsText(reason)) << reason;
        tap("Back");
        advance(2);
        EXPECT_FALSE(currentPlay());
    }

    SongListScreen* songList = nullptr;
};

TEST_F(StartRules, EachRefusalGivesItsReason) {
    BaseRecord unlocked(BaseFeedContainer::RECORD_FEED, "AfterTutorialIntro");
    // The reasons are peeled off one by one: no row, a protected file, an unfinished tutorial, too
    // little energy. Clearing this record brings out the third, and setting it to 1 below lifts
    // it.
    unlocked.clear();
    songList->list()->setSelectedIndex(-1);
    expectRefusal("A song must be selected before play!");
    choose("Bought");
    expectRefusal("DRM protected song is not supported");
    choose("Drums");
    expectRefusal("Complete the tutorial");
    // This refusal moves the selection to the tutorial, so Drums has to be chosen again below.
    EXPECT_THAT(songList->selectedRow()->title(), testing::StartsWith("First Steps"));

    unlocked.setValue(1);
    // One short of the 25 with which the next test starts the same song.
    PlayerProxy::CURRENT_PROXY()->addCoin(24);
    choose("Drums");
    expectRefusal("Remaining energy is not enough.");
}

TEST_F(StartRules, ASecondNextStartsNoSecondPlay) {
    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    choose("Drums");
    // Both presses go out with no advance between them, so the second comes before the play has
    // appeared.
    songList->btnNext()->dispatchEventWith(Event::TRIGGERED);
    songList->btnNext()->dispatchEventWith(Event::TRIGGERED);
    ASSERT_TRUE(advanceUntil(currentPlay));
    EXPECT_TRUE(currentPlay()->hasExperience);
    EXPECT_EQ(currentPlay()->gameMode(), songList->selectedGameMode());
}

TEST_F(StartRules, TheTutorialNeedsNoEnergy) {
    choose("First Steps");
    tap(songList->btnNext());
    ASSERT_TRUE(advanceUntil(currentPlay));
    EXPECT_TRUE(as<TutorialScript>(currentPlay()));
    EXPECT_FALSE(currentPlay()->hasExperience);
}

TEST_F(StartRules, APlayStartedWhileTheScreensChangeIsNotLostToALaterChange) {
    choose("First Steps");
    tap(songList->btnBack());
    advance(3);
    tap(find<MainScreen>()->btnPlay);
    // songList still points to the screen found in SetUp, so the presses below count on the same
    // object coming back.
    advanceFrames(2);
    // Next comes while the song list is still arriving, and Back straight after it.
    songList->btnNext()->dispatchEventWith(Event::TRIGGERED);
    songList->btnBack()->dispatchEventWith(Event::TRIGGERED);
    ASSERT_TRUE(advanceUntil(currentPlay));
    EXPECT_TRUE(as<TutorialScript>(currentPlay()));
}

TEST(World, LeadsFromTheMenuToItsScreensAndBack) {
    startGame();
    tap(find<MainScreen>()->btnAbout);
    advance(3);
    tap(find<AboutScreen>()->btnBack());
    advance(3);
    tap(find<MainScreen>()->btnPlay);
    advance(3);
    dismissPopUps();
    tap(find<SongListScreen>()->btnBack());
    advance(3);
    EXPECT_TRUE(shows<MainScreen>() && !shows<SongListScreen>());
}

TEST(World, PlaysANewPlayersMusicAtAThirdOfItsLoudness) {
    startGame();
    // A steady tone, with the only note far on so that nothing else sounds.
    startPlay(chartedSong({11}, {.seconds = 14, .wave = [](double) { return 0.8; }}), modeOf());
    advance(2);
    // This reading is thrown away, so that the next one covers the last second alone. Expected is
    // 0.8 * 0.35 = 0.28, give or take 0.005.
    SimulatedOutput::current().takePeak();
    advance(1);
    EXPECT_NEAR(SimulatedOutput::current().takePeak(), 0.8 * 0.35, 0.005);
}

TEST(World, WarnsOfProgressThatCannotBeSavedOnlyOnceThePlayIsOver) {
    constexpr const char* WARNING = "Cannot save personal records.";
    startGame();
    startPlay(chartedSong({2, 3}, {.seconds = 6}), modeOf());
    Database::onCannotSave(); // as the store does when a write fails
    ScriptedPlayer player;
    bool isWarnedInThePlay = false;
    // Checked on each frame and latched, so a warning that comes and goes during the play still
    // counts.
    player.onFrame = [&] { isWarnedInThePlay = isWarnedInThePlay || showsText(WARNING); };
    ASSERT_TRUE(player.playToTheEnd());
    advance(3);
    EXPECT_FALSE(isWarnedInThePlay || showsText(WARNING));
    leaveResult();
    EXPECT_TRUE(advanceUntil([&] { return showsText(WARNING); }));
}

TEST(World, IsSilentInTheBackgroundAndRemembersTheMute) {
    startGame();
    for (const bool isMute : {false, true}) {
        SoundManager::setIsMute(isMute);
        Runtime::current().setActive(false);
        EXPECT_TRUE(SoundManager::isMute());
        Runtime::current().setActive(true);
        EXPECT_EQ(SoundManager::isMute(), isMute);
    }
}

TEST(World, EmptiesTheLogOfMissingTextsAndKeepsItEmpty) {
    writeFile(documentPath("Locale.txt"), "from the last run\n");
    startGame();
    LocaleManager::convertLanguage("A text that no row holds");
    EXPECT_EQ(readFile(documentPath("Locale.txt")), "");
}

TEST(World, SizesItsStageByTheScreensDensity) {
    // Pixels wide and high, dots per inch, then the stage width expected: 1536 at 264 and 768 at
    // 132 both give 512, while 100 at 39 stays 100.
    const std::pair<ScreenInfo, double> stageWidths[] = {
        {{640, 960, 320}, 320}, {{1536, 2048, 264}, 512}, {{768, 1024, 132}, 512}, {{100, 150, 39}, 100}};
    for (const auto& [screen, width] : stageWidths) {
        inEarlierRun([&, screen = screen, width = width] {
            Device::current().screen = screen;
            make<cadenzo::Test>(nullptr, false);
            EXPECT_EQ(mainStage()->stageWidth(), width) << screen.dpi;
        });
    }
}

} // namespace
} // namespace cadenzo
