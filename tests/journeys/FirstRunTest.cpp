/*
 * Walks through the game's interface by taps and typed text, from the first start to a win, and
 * checks what is shown, what is paid and what a later launch still finds. Small helpers tap a
 * control and let its transition pass, page through introductions or dismiss an alert, and the
 * tests chain them in the order in which the screens appear. Tests that need music files make them
 * before the game starts. Reading a song takes real time, so those steps poll, while the rest
 * moves on the manual clock.
 */
#include "cadenzo/FrameResource.h"
#include "cadenzo/StartUp.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/components/FilterView.h"
#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Slider.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/game/planes/InterfacePlane.h"

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

constexpr const char* TUTORIAL = "First Steps (Tutorial)";
constexpr const char* FEW_SONGS = "Please store at least 20 songs in your device.";

GroupPlayerSlotData& profile() {
    // Looked up at each call instead of being kept, as a test may launch the game a second time.
    return *PlayerProxy::CURRENT_PROXY()->slot();
}

SongListScreen& songList() {
    return *SongListScreen::CurrentScreen();
}

/// Long enough for the list to offer it.
std::filesystem::path makeOwnSong() {
    return makeMusicFile("Drums.wav", {.seconds = 62});
}

void tapAndWait(std::string_view label) {
    tap(label);
    advance(2);
}

// Waits for the first page, then taps through at most 20 of them, so a "Next" that never goes away
// cannot loop forever. A failed ASSERT leaves only this helper, and the calling test runs on.
void readPages() {
    ASSERT_TRUE(advanceUntil([] { return findLabel("Next") != nullptr; }, 20));
    for (int page = 0; page < 20 && findLabel("Next"); ++page) {
        tap("Next");
    }
    tap("Start!");
}

void dismiss(std::string_view message) {
    EXPECT_TRUE(showsText(message)) << message;
    tap("Back");
}

/// An analysis decodes in real time, while its display runs on the manual clock.
bool waitForText(std::string_view text) {
    return waitUntil(
        [text] {
            advanceFrames();
            return showsText(text);
        },
        120);
}

void startSelectedSong() {
    tap(songList().btnNext());
    ASSERT_TRUE(waitForText("Ready!"));
    // The warning about few notes lies over the "Ready!" button and has to go before the play can
    // be started.
    dismiss("Less than 250 notes");
    tap("Ready!");
}

void winAndLeave() {
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil([] { return showsText("Well Done!"); }));
    leaveResult();
}

void openThreeChests() {
    // The line break is part of the button's label.
    tapAndWait("Daily\nRewards");
    for (const size_t chest : {0, 1, 2}) {
        tap(find<DailyRewardResponseBox>()->chests()[chest]);
    }
    advance(2);
    tap("Back");
}

void changeSettings() {
    tap(find<MainScreen>()->btnSetting);
    advanceFrames(2);
    const Rectangle slider = findAll<Slider>().front()->getBounds(mainStage());
    // One pixel inside the right edge still hits the slider and pushes it to its end. The first
    // slider is the music volume, which the next launch must read back as 1.
    tap(Point{slider.right() - 1, slider.center().y});
    tap("Save");
    dismiss("New settings saved.");
}

// Looks only at rows that are on the stage, and gives null when none of them bears the title.
Texture* rankShownFor(const std::string& title) {
    for (const SongListItemRenderer* row : findAll<SongListItemRenderer>()) {
        if (row->label() == title) {
            return row->songIcon()->texture();
        }
    }
    return nullptr;
}

// Reads the list's data and not its rows, so titles scrolled out of sight count too, in list
// order.
std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (const auto& row : songList().list()->dataProvider()->items()) {
        titles.push_back(as<SongListItem>(row)->title());
    }
    return titles;
}

/// A returning player with the energy for one play, who has reached the song list.
void enterSongList() {
    startGame();
    // A play costs 25, so exactly one can be paid for.
    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    tapAndWait("Play");
    dismiss(FEW_SONGS);
}

TEST(FirstRun, ANewPlayerTapsFromTheSplashToAWinOnTheirOwnSongAndFindsItAllAgain) {
    makeOwnSong();
    // The chests' yield is not known beforehand, so the first run leaves the balance it expects in
    // a file for the second launch to compare.
    const auto energyNote = scratchFolder() / "energy";
    inEarlierRun([&] {
        const auto app = make<Main>();
        ASSERT_TRUE(advanceUntil([] { return shows<MainScreen>(); }, 20));
        advance(2);
        tap("English");
        changeSettings();

        tapAndWait("Play");
        readPages();
        // The tutorial is already selected when the list first opens, so the play can start
        // without choosing a row.
        tap(songList().btnNext());
        readPages();
        winAndLeave();
        // Winning the tutorial earns no experience; the 35 found after the relaunch come from
        // "Drums" alone.
        EXPECT_EQ(profile().getExp()->balance(), 0);
        readPages();

        tapAndWait("Back");
        openThreeChests();
        const double energy = profile().getCoin()->balance();
        // The chests must yield at least the price of the play that follows.
        ASSERT_GE(energy, 25);

        tapAndWait("Play");
        dismiss(FEW_SONGS);
        tap("Drums");
        EXPECT_EQ(rankShownFor("Drums"), FrameResource::instance().rankTexture_texture_rank_unknown);
        startSelectedSong();
        winAndLeave();
        EXPECT_EQ(rankShownFor("Drums"), FrameResource::instance().rankTexture_texture_rank_a);
        EXPECT_TRUE(Http::isIdle());
        writeFile(energyNote, numberToText(energy - 25));
    });

    launchGame();
    EXPECT_EQ(profile().getCoin()->balance(), textToNumber(readFile(energyNote)));
    EXPECT_EQ(profile().getExp()->balance(), 35);
    EXPECT_EQ(SettingManager::CurrentManager()->BGMVolume(), 1);
    tapAndWait("Play");
    dismiss(FEW_SONGS);
    tap("Drums");
    EXPECT_EQ(rankShownFor("Drums"), FrameResource::instance().rankTexture_texture_rank_a);
    // The beats found in the first run were stored along with the rank.
    EXPECT_TRUE(songList().selectedRow()->hasBeatsRecord());
}

TEST(FirstRun, AnEmptyMusicFolderLeavesTheTutorial) {
    enterSongList();
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL));
}

TEST(FirstRun, ASongDeletedAfterItWasListedIsReportedAndCostsNothing) {
    const auto file = makeOwnSong();
    enterSongList();
    // The list was filled on entering, so the row outlives its file.
    std::filesystem::remove(file);
    tapAndWait("Drums");
    tap(songList().btnNext());
    ASSERT_TRUE(waitUntil([] {
        advanceFrames();
        return shows<Alert>();
    }));
    tap(find<Alert>()->buttonGroup()->buttons().front());

    // The alert must lead back to the list with no play left behind, and the 25 must still be
    // there.
    EXPECT_TRUE(advanceUntil([] { return shows<SongListScreen>() && !currentPlay(); }));
    EXPECT_EQ(profile().getCoin()->balance(), 25);
}

TEST(FirstRun, APlayLeftFromThePauseMenuHasNoRankAndAnUnknownDifficulty) {
    makeOwnSong();
    enterSongList();
    tap("Drums");
    startSelectedSong();
    ScriptedPlayer().playFor(6);
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    advanceFrames(2);
    tapAndWait("Exit");

    tapAndWait("Song");
    EXPECT_TRUE(showsText("Unknown"));
    EXPECT_EQ(rankShownFor("Drums"), FrameResource::instance().rankTexture_texture_rank_unknown);
    // Leaving early gives nothing back: 25 - 25 = 0.
    EXPECT_EQ(profile().getCoin()->balance(), 0);
}

TEST(FirstRun, TheSortAndFindTabsRearrangeTaggedSongs) {
    // A low sample rate and a single channel make the files quick to produce; sorting and finding
    // need only tags and length.
    const std::string quick = "-ar 8000 -ac 1";
    makeMusicFile("1.flac", {.seconds = 61, .title = "Bravo", .artist = "Zoe", .album = "Last", .options = quick});
    makeMusicFile("2.flac", {.seconds = 121, .title = "charlie", .artist = "Al", .album = "Mid", .options = quick});
    // This one has no artist, which matters for the artist order and the filter below.
    makeMusicFile("3.flac", {.seconds = 61, .title = "alpha", .album = "Zenith", .options = quick});
    enterSongList();

    tapAndWait("Sort");
    tap("Album");
    // Last, Mid, Zenith, with the tutorial staying on top.
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL, "Bravo", "charlie", "alpha"));
    tap("Artist");
    // The missing artist comes first, before Al and Zoe.
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL, "alpha", "charlie", "Bravo"));
    tap("Title");
    // Case is ignored; by plain character codes "Bravo" would come before "alpha".
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL, "alpha", "Bravo", "charlie"));

    tapAndWait("Find");
    tap("Show unknown artist");
    // The tap switches the option off and hides "alpha", but not the tutorial.
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL, "Bravo", "charlie"));
    tap(find<FilterView>()->_txtMinDuration);
    // Selecting the old text makes the typed digit replace it instead of joining it.
    find<FilterView>()->_txtMinDuration->selectAll();
    typeText("2");
    // The field counts minutes: 121 s pass a minimum of 2, 61 s do not, and the tutorial is
    // exempt.
    EXPECT_THAT(shownTitles(), ElementsAre(TUTORIAL, "charlie"));
    tap("Reset");
    tap(find<FilterView>()->_txtKeyword);
    typeText("ZOE");
    // The keyword finds the artist Zoe whatever the case, and here the tutorial is filtered out as
    // well.
    EXPECT_THAT(shownTitles(), ElementsAre("Bravo"));
}

TEST(FirstRun, AnotherLanguageTranslatesTheInterfaceButNotTheSongs) {
    makeMusicFile("Friends.wav", {.seconds = 61});
    // The language is chosen in one run and must still hold in the next, where nobody picks it
    // again.
    inEarlierRun([] {
        launchGame();
        tap("中(繁)");
    });
    startGame();
    EXPECT_FALSE(showsText("Play"));
    tapAndWait(LocaleManager::convertLanguage("Play"));
    EXPECT_TRUE(showsText("Friends"));
    EXPECT_FALSE(showsText("Sort"));
}

} // namespace
