/*
 * Plays songs from different sources inside a running game and checks what becomes of their beats,
 * their stored analysis and the play itself. Most tests damage or remove the music file at a
 * chosen moment: during the analysis, before the start, in mid-play or after the win. The order of
 * opening and cutting is therefore what sets them apart. Failures are expected to end in a single
 * alert whose button closes the play, which expectAlertThatLeaves checks for all of them.
 */
#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/AVCenterSongData.h"
#include "cadenzo/data/songs/BuiltInSongs.h"
#include "cadenzo/data/songs/EmbedSongData.h"
#include "cadenzo/data/songs/FilePathSongData.h"
#include "cadenzo/data/songs/TriggerEventSongData.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/ThemedStage.h"

using namespace cadenzo;
using namespace support;

namespace {

// Compared with the text on the screen, so the wording has to stay exactly as the game shows it.
constexpr const char* CANNOT_READ = "Error occur while reading the sound data.";

class SongInPlay : public testing::Test {
protected:
    void SetUp() override { startGame(); }

    // Returns without waiting for the song to load, so a test can change the file while the
    // analysis is still running.
    static void open(BaseSongData* song) {
        world()->showPlay(make<CoreScript>(world()->gameScreen(), song, modeOf()), true);
    }

    static void expectAlertThatLeaves(std::string_view text) {
        // A failed assertion in here leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(advanceUntil([&] { return showsText(text); }, 30)) << testing::PrintToString(shownTexts());
        // Leaves time for a second alert to appear, so that the count below would catch a failure
        // reported twice.
        advance(10);
        EXPECT_EQ(findAll<Alert>().size(), 1U) << testing::PrintToString(shownTexts());
        EXPECT_FALSE(currentPlay()->isCompleted());
        tap(findAll<Button>(find<Alert>()).at(0));
        EXPECT_TRUE(advanceUntil([] { return currentPlay() == nullptr; }));
    }

    /// The beats that a play of the song would have, as their steps, negative where there is a chord.
    static std::vector<int> prepared(BaseSongData* song, unsigned intenseSetting) {
        const auto mode = modeOf(BaseGameMode::CODE_DIFFICULTY_EASY);
        mode->setIntenseSetting(intenseSetting);
        CoreScript* play = loadPlay(song, mode);
        std::vector<int> steps;
        for (const Beat& beat : play->songData()->beats()) {
            // The sign can't mark a chord at step 0, so songs used here should start later.
            steps.push_back(static_cast<int>(beat.startTimeIndex()) * (beat.hasChord ? -1 : 1));
        }
        // The play is left and given time to close, so that the same song can be prepared again
        // with another setting.
        play->exitGame();
        advance(2);
        return steps;
    }

    static SaveSlotManager& store() { return *SaveSlotManager::CURRENT_MANAGER(); }
};

TEST(SongData, DurationsReadAsMinutesAndSeconds) {
    // The first pair fixes the type of the whole list, so its number has to be a double for 59.9
    // to fit.
    for (const auto& [seconds, text] : {std::pair(187.0, "3:07"), {0, "0:00"}, {59.9, "0:59"}, {600, "10:00"}}) {
        EXPECT_EQ(make<AVCenterSongData>(SoundItem{.duration = seconds})->duration(), text);
    }
    EXPECT_THAT([] { make<BaseSongData>()->getLoaders(); }, FailsWith("Need override."));
    EXPECT_THAT([] { TriggerEventSongData([] {}); }, FailsWith("Not support!"));
}

TEST_F(SongInPlay, LowIntensityDropsReducedBeatsButNotTheFirstAndMovesNoChord) {
    const auto song = librarySong("a.wav");
    BeatList beats(30);
    for (uint32_t i = 0; i < beats.size(); ++i) {
        // The beats are stored last to first, yet expected in order of time. An even i makes a
        // reduced beat on an even step (100, 122, ...), an odd i a full one on an odd step (111,
        // 133, ...), so the parity of a step tells later which beats were reduced.
        beats[beats.size() - 1 - i].setBeatProperty(i % 2 == 0, 1, 100 + 11 * i, 1, 200);
    }
    store().saveBeatsOnFile(song->url(), false, beats);

    std::vector<int> steps = prepared(song, BaseGameMode::INTENSE_TRUE);
    ASSERT_EQ(steps.size(), 30U);
    EXPECT_EQ(steps.front(), 100);
    EXPECT_THAT(steps, testing::Contains(testing::Lt(0)));
    // Step 100 is reduced as well but stays as the first beat. Negative steps keep their parity,
    // so reduced chords are dropped too.
    std::erase_if(steps, [](int step) { return step % 2 == 0 && step != 100; });
    // The signs are compared along with the steps, which proves that the chords are the same ones
    // with and without the reduced beats.
    EXPECT_EQ(prepared(song, BaseGameMode::INTENSE_FALSE), steps);
    EXPECT_EQ(prepared(song, BaseGameMode::INTENSE_AUTO), steps);
}

TEST_F(SongInPlay, AnMp3FileIsAnalysedStoredAndPlayedToAWin) {
    const Music music;
    const auto song = make<FilePathSongData>(makeMusicFile("a.mp3", music));
    CoreScript* play = startPlay(song, modeOf());
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    EXPECT_EQ(play->statResult()->totalPerfect(), music.hitTimes().size());
    EXPECT_EQ(store().getFileBeats(song->url()).size(), music.hitTimes().size());
}

TEST_F(SongInPlay, ABuiltInSongWaitsOutItsLeadInAndGoesOnWhereItWasPaused) {
    const BuiltInSong& facts = BUILT_IN_SONG_A;
    CoreScript* play = startPlay(make<EmbedSongData>(facts.title, facts.url, facts.soundAsset), modeOf());
    BaseSongData* song = play->songData();
    // The recorded beats are used, so no detection has run.
    EXPECT_FALSE(traced("Complete Detection"));

    ScriptedPlayer player;
    for (const double seconds : {0.5, 5.0, 1.0}) {
        const double before = song->soundPosition();
        player.playFor(seconds);
        play->pauseGame();
        const double paused = song->soundPosition();
        EXPECT_NEAR(paused - before, seconds, 0.05);
        // Time passes while the game is paused, and the position after resuming must still be
        // exactly the paused one.
        player.playFor(1);
        play->resumeGame();
        EXPECT_EQ(song->soundPosition(), paused);
    }
}

TEST_F(SongInPlay, ASilentSongCannotBePlayed) {
    open(librarySong("silence.wav", {.seconds = 3}));
    expectAlertThatLeaves("Music is not properly analyst.");
}

TEST_F(SongInPlay, ASongThatBreaksOffInItsAnalysisStoresNothing) {
    const auto song = librarySong("a.wav", {.seconds = 30});
    open(song);
    // Cut after opening, so that the file breaks off under an analysis that has already begun.
    std::filesystem::resize_file(musicFolder() / "a.wav", 1'000'000);
    expectAlertThatLeaves(CANNOT_READ);
    EXPECT_FALSE(store().hasFileBeats(song->url()));
}

TEST_F(SongInPlay, AnMp3FileThatCannotBeLoadedEndsThePlay) {
    open(make<FilePathSongData>(musicFolder() / "missing.mp3"));
    expectAlertThatLeaves(CANNOT_READ);
}

TEST_F(SongInPlay, ASongDeletedSinceItsAnalysisEndsThePlayBeforeItIsPaidFor) {
    // The beats are stored already, so the missing file is not noticed by an analysis but has to
    // be found when the play loads its music.
    const auto analysedEarlier = chartedSong({.seconds = 70, .hitsPerSecond = 4});
    std::filesystem::remove_all(musicFolder());
    open(analysedEarlier);
    expectAlertThatLeaves(CANNOT_READ);
}

TEST_F(SongInPlay, MusicThatBreaksOffIsNeitherAWinNorAFailure) {
    startPlay(chartedSong({.seconds = 30}), modeOf());
    // Takes the first entry of the folder, which is the song as long as nothing else has been put
    // there.
    std::filesystem::resize_file(*std::filesystem::directory_iterator(musicFolder()), 1'000'000);
    ASSERT_TRUE(ScriptedPlayer().playUntil(shows<Alert>, 30));
    expectAlertThatLeaves(CANNOT_READ);
    EXPECT_FALSE(CoreScript::HAS_PLAYED);
}

TEST_F(SongInPlay, MusicThatBreaksOffAfterTheWinLeavesTheResultAlone) {
    // Two early notes bring the win within seconds, long before the music reaches the cut.
    CoreScript* play = startPlay(chartedSong({1, 2}, {.seconds = 30}), modeOf());
    std::filesystem::resize_file(*std::filesystem::directory_iterator(musicFolder()), 1'500'000);
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    // A negative position tells that the music has stopped. The second after it gives a late alert
    // the chance to appear.
    ASSERT_TRUE(advanceUntil([] { return Constants::AV_CENTER_ANE()->getPosition() < 0; }, 30));
    advance(1);
    EXPECT_TRUE(play->isCompleted());
    EXPECT_FALSE(showsText(CANNOT_READ));
}

TEST_F(SongInPlay, ASongTruncatedSinceItsAnalysisEndsThePlayAndIsAnalysedAnew) {
    const auto song = chartedSong({.seconds = 30});
    // Cut before the play starts, so the stored beats reach past the end of the music.
    std::filesystem::resize_file(*std::filesystem::directory_iterator(musicFolder()), 1'500'000);
    startPlay(song, modeOf());
    ASSERT_TRUE(ScriptedPlayer().playUntil(shows<Alert>, 30));
    expectAlertThatLeaves(CANNOT_READ);
    EXPECT_FALSE(CoreScript::HAS_PLAYED);

    // The song list asks for more songs.
    advance(2);
    tap("Back");

    // It is still listed as 30 seconds long, but its new beats end with its music.
    CoreScript* play = startPlay(song, modeOf());
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    // Every beat could be hit, so none of the new ones lies behind the cut.
    EXPECT_EQ(play->statResult()->totalPerfect(), play->songData()->numBeats());
    EXPECT_FALSE(showsText(CANNOT_READ));
}

} // namespace
