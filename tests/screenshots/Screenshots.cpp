// Takes one tour of the game and writes a picture of each stop, or a small copy of each for approval, or holds
// each against its approved copy. The game starts once per process, so scripts/screenshots, scripts/approve-screenshots
// and the tests run this once for every screen, language and tour.

#include "cadenzo/StartUp.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/HelpUsResponseBox.h"
#include "cadenzo/desk/responseBoxes/OpenGiftResponseBox.h"
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/device/Device.h"
#include "screenshots/Pictures.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/game/planes/InterfacePlane.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

using namespace support;
using namespace cadenzo;

namespace {

// Named because tourSongList finds this song's row by it and tourPlay gives it to a song of its
// own.
constexpr const char* LONG_TITLE = "The Night We Missed the Last Ferry Home (Live at the Old Boathouse)";
// Title and artist of each song. The long title, the accents and the Chinese characters put the
// layout and the fonts to the test in the pictures. tourSongList taps "Copper Moon" by name, so
// that title has to stay.
constexpr std::pair<const char*, const char*> SONGS[] = {
    {"Amber Avenue", "The Tin Weathervanes"},
    {"Brass and Bicycles", "Zoë Åkerlund"},
    {"纸灯笼的夏天", "林间小队"},
    {LONG_TITLE, "Marguerite Oyelaran and the Harbour Lights Orchestra"},
    {"Copper Moon", "Nine Lanterns"},
    {"Déjà Vu Tango", "Trío Solsticio"},
    {"Glass Orchard", "Nine Lanterns"},
    {"Low Tide Radio", "Pocket Comet"},
};

// Decides in shoot what becomes of a picture, and in main which folders are prepared. Without an
// option, the task is Write.
enum class Task { Write, Approve, Check };

// The settings and the running result of one tour. main fills in the settings before the tour
// starts; shoot and the checks then update shot and allAgree.
struct Shots {
    Task task = Task::Write;
    /// Where the pictures go: for a check, the fresh pictures and the differences of those that differ.
    std::filesystem::path folder;
    /// The approved copies of this tour's pictures, for a check.
    std::filesystem::path approved;
    /// Which screen, language and tour, as the start of each name.
    std::string set;
    /// Which screen and language, as the start of each name that is written without approval.
    std::string namePrefix;
    /// The side of the square of the screen's pixels that a small picture makes one pixel.
    int tile = 1;
    // The names of the stops made so far. They reveal a name used twice, and approved copies that
    // no stop matches.
    std::set<std::string> shot;
    // Starts true and is only ever cleared, so one picture that disagrees decides the exit code of
    // the whole run.
    bool allAgree = true;
};

// Global because the tours are plain functions without parameters and reach their settings through
// shoot.
Shots shots;

// Returns early when the small copies agree. A missing or differing copy is reported, marks the
// run as failed and leaves the fresh picture on disk, but does not stop the tour, so one run
// reports on all its stops.
void check(const std::string& name, const Bitmap& full) {
    const Bitmap fresh = pictures::shrunk(full, shots.tile);
    const std::filesystem::path approvedFile = shots.approved / (name + ".png");
    const std::string what = fmt::format("{}/{}", shots.set, name);
    std::optional<pictures::Box> box;
    Bitmap approved;
    if (!std::filesystem::exists(approvedFile)) {
        std::cerr << what << " has no approved copy: look at the fresh picture, then approve it.\n";
    } else {
        approved = Bitmap::load(approvedFile);
        box = pictures::difference(approved, fresh);
        if (!box) {
            return;
        }
        // The box is in pixels of the small picture, so it is multiplied back to the screen's.
        // With a tile of 4, left 3 and right 6 are reported as 12..24.
        const int tile = shots.tile;
        std::cerr << fmt::format("{} differs from its approved copy in the box x {}..{}, y {}..{} of the screen's "
                                 "pixels ({} of its {} x {} squares differ).\n",
                                 what, box->left * tile, box->right * tile, box->top * tile, box->bottom * tile,
                                 box->pixels, tile, tile);
    }
    shots.allAgree = false;
    // main has removed this folder at the start of a check, so it exists afterwards only if some
    // picture failed.
    std::filesystem::create_directories(shots.folder);
    const std::filesystem::path freshFile = shots.folder / (name + ".png");
    // The fresh picture is written at full size for looking at, while the difference picture below
    // is made from the small copies that were compared.
    const Bytes png = full.encodePng();
    std::ofstream(freshFile, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    std::cerr << "  The fresh picture: " << freshFile.string() << "\n";
    // There is no box when the approved copy is missing, and then there is nothing to set the
    // fresh picture beside.
    if (box) {
        const std::filesystem::path differenceFile = shots.folder / (name + "-difference.png");
        pictures::writeSmall(differenceFile, pictures::differencePicture(approved, fresh));
        std::cerr << "  Approved, fresh and their difference in red: " << differenceFile.string() << "\n";
    }
}

/// The usual wait ends when whatever blinks is at its brightest.
void shoot(std::string_view stop, double afterSeconds = 1.55) {
    // Time moves on before the picture is taken, so whatever the last tap set going can finish.
    advance(afterSeconds);
    const std::string name(stop);
    // A second stop of the same name would overwrite the first one's file. The failure does not
    // end the tour, but main returns 1 for it.
    EXPECT_TRUE(shots.shot.insert(name).second) << "two stops named " << name;
    switch (shots.task) {
    case Task::Write:
        // Here the screen and language go into the file's name, as in phone-en-menu.png. The other
        // two tasks have them in the folder's name and use the bare name of the stop.
        saveScreenshot(shots.folder / fmt::format("{}{}.png", shots.namePrefix, name));
        break;
    case Task::Approve:
        pictures::writeSmall(shots.folder / (name + ".png"), pictures::shrunk(screenshot(), shots.tile));
        break;
    case Task::Check:
        check(name, screenshot());
        break;
    }
}

/// A stop that the tour no longer makes would otherwise leave its approved copy unchecked.
void checkAllApprovedWereShot() {
    // With no approved folder there can be no leftover copies, and check has already reported each
    // stop as lacking one.
    if (!std::filesystem::exists(shots.approved)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(shots.approved)) {
        // The stem is the file's name without its extension, which is how shoot records a stop:
        // menu.png gives menu.
        const std::string name = entry.path().stem().string();
        if (!shots.shot.contains(name)) {
            std::cerr << shots.set << "/" << name << " is approved, but the tour no longer shows it.\n";
            shots.allAgree = false;
        }
    }
}

// The picture comes before the pop-ups are closed. The short wait afterwards lets the next step
// start from a screen without them.
void shootAndDismiss(std::string_view name) {
    shoot(name);
    dismissPopUps();
    advance(0.2);
}

// The tours name labels in English and look them up here, so the same steps work in every language
// of the game.
std::string translated(std::string_view english) {
    return LocaleManager::convertLanguage(english);
}

void choose(std::string_view english) {
    tap(translated(english));
}

// Called before the game is started in the tours that use it, so that the library is in place when
// the game looks for songs.
void listSongs() {
    const auto library = FakeMusicLibrary::install();
    for (const auto& [title, artist] : SONGS) {
        library->addSong(title, fmt::format("{}.mp3", title), artist);
    }
}

/// Reads an introduction to its end.
void shootPages(std::string_view name) {
    // A page counts as not the last while the translated Next label can be found.
    const auto hasNextPage = [] { return findLabel(translated("Next")) != nullptr; };
    EXPECT_TRUE(advanceUntil(hasNextPage, 20));
    // Three pages make the stops name-1, name-2 and name-3. The last page has no Next, which ends
    // the loop; the limit stops a tour whose Next never goes away.
    for (int page = 1; page < 20; ++page) {
        shoot(fmt::format("{}-{}", name, page), 0.6);
        if (!hasNextPage()) {
            break;
        }
        choose("Next");
    }
    // The exclamation mark is added after translating, since the text that is looked up does not
    // contain it.
    tap(translated("Start") + "!");
}

void shootResult(std::string_view name) {
    // The result appears only once the song is over, so this waits up to 60 seconds for it and
    // then gives it 4 more before the picture.
    EXPECT_TRUE(advanceUntil(shows<CompletionResponseBox>, 60));
    shoot(name, 4);
}

void tourFirstRun() {
    listSongs();
    // Main is made directly here, where the other tours call startGame, so that the splash and
    // loading stops can be taken on the way to the main screen.
    const auto app = make<Main>();
    shoot("splash", 1);
    shoot("loading", 1.5);
    EXPECT_TRUE(advanceUntil(shows<MainScreen>, 20));
    advance(1);
    shootAndDismiss("language");
    choose("Play");
    advance(1);
    shootPages("welcome");
    tap(SongListScreen::CurrentScreen()->btnNext());
    shootPages("tutorial");
    // The tutorial is played for real, as its result is the next stop.
    EXPECT_TRUE(ScriptedPlayer().playToTheEnd());
    shootResult("tutorial-result");
    choose("Back To Menu");
    advance(2);
    shootPages("after-tutorial");
}

/// A logo as the maker's other games have one: a rounded square from one colour down to another, with a white ring.
std::string promotedLogo(std::uint32_t top, std::uint32_t bottom) {
    constexpr int SIDE = 228;
    constexpr double CORNER = 40;
    Bitmap logo(SIDE, SIDE);
    const auto channel = [](std::uint32_t colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); };
    for (int y = 0; y < SIDE; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row, y = 227, so these two rows have
        // exactly the two given colours.
        const double down = y / (SIDE - 1.0);
        std::uint32_t colour = 0xFF000000;
        for (const int shift : {16, 8, 0}) {
            const double mixed = channel(top, shift) * (1 - down) + channel(bottom, shift) * down;
            colour |= static_cast<std::uint32_t>(std::lround(mixed)) << shift;
        }
        for (int x = 0; x < SIDE; ++x) {
            // How far x lies beyond the centres of the corner arcs, 40 and 187, or 0 between them.
            // At (0, 0) both distances are 40 and hypot gives about 56.6, more than CORNER, so the
            // pixel stays unpainted. At (0, 100) it gives 40 and the pixel is painted.
            const double cornerX = std::max({CORNER - x, x - (SIDE - 1 - CORNER), 0.0});
            const double cornerY = std::max({CORNER - y, y - (SIDE - 1 - CORNER), 0.0});
            if (std::hypot(cornerX, cornerY) > CORNER) {
                continue;
            }
            // The ring is 22 pixels wide, between the distances 52 and 74 from the centre.
            const double fromCentre = std::hypot(x - SIDE / 2.0, y - SIDE / 2.0);
            logo.setPixel(x, y, fromCentre > 52 && fromCentre < 74 ? 0xFFFFFFFF : colour);
        }
    }
    const Bytes png = logo.encodePng();
    // The string holds raw PNG bytes. It is built from a range, so zero bytes among them do not
    // end it.
    return {png.begin(), png.end()};
}

/// The maker's list of games to promote, which also names this one, and a logo for each.
void servePromotions(LoopbackServer& server) {
    server.on("/macros/s/games/exec", {R"([
        {"id": "Cadenzo", "name": "Cadenzo", "logo": "cadenzo"},
        {"id": "kites", "name": "Paper Kite Rally", "link": "https://kites.example/", "genre": "Racing",
         "description": "Race paper kites over rooftops, rivers and rice fields. Catch the wind to overtake!",
         "logo": "kites"},
        {"id": "lanterns", "name": "Lantern Garden", "link": "https://lanterns.example/", "genre": "Puzzle",
         "description": "Light every lantern of the garden before the moon sets.", "logo": "lanterns"}])"});
    // Both logos are drawn once, when the handler is made, and kept in it. An id other than kites
    // gets the lantern logo.
    server.onRequest("/logo", [kites = promotedLogo(0xFF4FC3F7, 0xFF1565C0),
                               lanterns = promotedLogo(0xFFFFB74D, 0xFFD84315)](const ServedRequest& request) {
        return Reply{request.query.at("id") == "kites" ? kites : lanterns};
    });
    // These settings point the game at the local server, so tourMenu calls this before startGame.
    setDeploymentSetting("SCRIPT_DOMAIN", server.url());
    setDeploymentSetting("SCRIPT_PROMOTE_ID", "games");
    setDeploymentSetting("PROMOTE_RESOURCE_DOMAIN", server.url("/logo?id="));
}

void tourMenu() {
    LoopbackServer services;
    // A fixed date keeps whatever depends on the day the same in every run, which an exact
    // comparison of pictures needs.
    services.on("/time", {.headers = {{"Date", "Mon, 15 Jun 2026 12:00:00 GMT"}}});
    setDeploymentSetting("CLOCK_URL", services.url("/time"));
    servePromotions(services);
    listSongs();
    startGame();
    // Answers still on their way could change the screen between stops, so they are waited for
    // before the first picture.
    finishRequests();
    const MainScreen* menu = find<MainScreen>();
    shoot("menu");
    tap(menu->btnSetting);
    shootAndDismiss("settings");

    tap(menu->btnDailyGift);
    shoot("daily-rewards");
    tap(find<DailyRewardResponseBox>()->chests().front());
    shoot("daily-rewards-opened");
    choose("Back");
    shootAndDismiss("more-rewards");
    // The button's event is sent directly, with no tap at its place on the screen.
    menu->btnDailyQuest->dispatchEventWith(Event::TRIGGERED);
    shoot("daily-missions");
    choose("Start");
    shootAndDismiss("mission");

    make<HelpUsResponseBox>()->show();
    shoot("help-us");
    choose("Rate Us Now");
    shootAndDismiss("rating");

    tap(menu->btnAbout);
    shoot("about", 2);
    // The first of each pair is the label in the current language, which is tapped as it is; the
    // second names the stop and stays the same in every language. Closing the pop-ups must leave
    // the about screen open, as the next label is tapped there.
    for (const auto& [label, name] : {std::pair{GUIUtil::_LOCALE_TITLE_EULA(), "licence"},
                                      {GUIUtil::_LOCALE_TITLE_TROUBLESHOOTING(), "troubleshooting"},
                                      {GUIUtil::_LOCALE_TITLE_CREDITS(), "credits"},
                                      {GUIUtil::_LOCALE_LABEL_REPORT(), "feedback"}}) {
        tap(label);
        shootAndDismiss(name);
    }

    // The backdrop drifts with the clock, so this stop comes last and leaves the earlier ones as they were.
    choose("Back");
    advance(1);
    make<HelpUsResponseBox>()->show();
    advance(1);
    choose("More Our Games");
    shootAndDismiss("promotions");
}

void tourSongList() {
    LoopbackServer clock;
    // The clock answers with an error, so the game does not learn the day and the offline state of
    // the daily rewards can be shown.
    clock.on("/time", {.status = 503});
    setDeploymentSetting("CLOCK_URL", clock.url("/time"));
    listSongs();
    startGame();
    finishRequests();
    // Without the day from the clock, the daily rewards wait for it.
    tap(find<MainScreen>()->btnDailyGift);
    shootAndDismiss("daily-rewards-offline");
    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    // The coins and the gift are added after the game has started and before the song list opens,
    // so the stops that follow include them.
    player->addCoin(80);
    player->addNewGift();
    choose("Play");
    advance(1);
    shootAndDismiss("few-songs");
    tap("Copper Moon");
    shoot("songs");

    SongListScreen* screen = SongListScreen::CurrentScreen();
    const auto& rows = screen->list()->dataProvider()->items();
    const auto isLong = [](const auto& row) { return as<SongListItem>(row)->title() == LONG_TITLE; };
    // The row is looked up by its title because the list may order the songs differently from
    // SONGS. The distance from the start of the rows is the index to select.
    screen->list()->setSelectedIndex(static_cast<int>(std::ranges::find_if(rows, isLong) - rows.begin()));
    for (const auto& [label, name] :
         {std::pair{"Song", "songs-details"}, {"Sort", "songs-sort"}, {"Find", "songs-find"}}) {
        choose(label);
        shoot(name);
    }
    screen->showGameMode();
    shootAndDismiss("game-mode");
    make<SharingRewardResponseBox>()->show();
    shootAndDismiss("sharing-reward");
    // A new box is made just to collect the reward, without being shown; the stop after it
    // pictures what that brings up.
    make<SharingRewardResponseBox>()->recieveReward();
    shootAndDismiss("shared");

    make<OpenGiftResponseBox>(player)->show();
    shoot("gift");
    // Three taps in the middle of the stage bring the gift part of the way, and the short wait of
    // the next stop catches it while it is still growing.
    for (int taps = 0; taps < 3; ++taps) {
        tap(Point{mainStage()->stageWidth() / 2.0, mainStage()->stageHeight() / 2.0});
        advance(0.6);
    }
    shoot("gift-growing", 0.2);
    // Taps on until the message that asks for more is gone. The limit of 20 keeps a gift that
    // never opens from holding up the tour.
    for (int taps = 0; taps < 20 && findLabel(Translation::_LOCALE_MESSAGE_KEEP_TAPPING()); ++taps) {
        tap(Point{mainStage()->stageWidth() / 2.0, mainStage()->stageHeight() / 2.0});
        advance(0.6);
    }
    // The energy that the gift brings shows at the top of the first tab.
    choose("Info");
    shoot("gift-opened", 8);
}

/// Up to the Ready button, without the alert that a short song brings, unless it is to be shot.
void openPlay(BaseSongData* song, BaseGameMode* mode, std::string_view alertStop = {}) {
    // Pays in advance what a play costs, so that openPlay works however little the player has
    // left.
    PlayerProxy::CURRENT_PROXY()->addCoin(CoreScript::COIN_SPEND);
    world()->showPlay(make<CoreScript>(world()->gameScreen(), song, mode), true);
    EXPECT_TRUE(waitUntil(
        [] {
            // The condition moves the game on by itself each time it is asked, as the Ready button
            // appears only after the song has been prepared.
            advanceFrames();
            return findLabel(translated("Ready") + "!") != nullptr;
        },
        120));
    if (findLabel(translated("Back"))) {
        // Without a name for the stop, the alert is still closed, just not pictured.
        if (!alertStop.empty()) {
            shoot(alertStop);
        }
        choose("Back");
    }
}

void pressReady() {
    tap(translated("Ready") + "!");
}

void tourPlay() {
    startGame();
    const Music music{.seconds = 16, .hitsPerSecond = 3, .title = LONG_TITLE, .artist = "Nine Lanterns"};
    openPlay(librarySong("ferry.flac", music), modeOf(), "few-notes");
    shoot("analysis");
    pressReady();
    ScriptedPlayer player;
    // Notes 4, 9, 14 and so on are hit 0.08 seconds late and the others on time, so the result is
    // not that of a perfect play.
    player.lateness = [](int note) { return note % 5 == 4 ? 0.08 : 0; };
    EXPECT_TRUE(player.playToTheEnd());
    shootResult("result");
    choose("Back To Menu");
    advance(3);
    dismissPopUps();

    openPlay(chartedSong({.seconds = 30, .hitsPerSecond = 4}), modeOf());
    pressReady();
    // Nobody plays this song, so the notes go by unhit. That leads to the offer to continue, which
    // the tour waits for below.
    shoot("frozen", 3.5);
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    shoot("pause");
    choose("Continue");
    EXPECT_TRUE(advanceUntil([] { return findLabel(translated("Nope")) != nullptr; }, 60));
    shoot("time-up");
    // With no energy left, the player cannot buy the way on.
    while (PlayerProxy::CURRENT_PROXY()->spendCoin(1)) {
    }
    const auto continues = [](const TextView* view) {
        // The label has a second line after the word, so it is found by its beginning and not by
        // its whole text.
        return view->text().starts_with(GUIUtil::_LOCALE_WORD_CONTINUE() + "\n");
    };
    const auto views = findAll<TextView>();
    const auto found = std::ranges::find_if(views, continues);
    // Unlike the EXPECT checks, this one leaves the tour at once, because the next line would
    // otherwise follow an iterator to nothing.
    ASSERT_NE(found, views.end());
    tap(*found);
    shoot("game-over");
    choose("Back To Menu");
    shootResult("result-lost");
}

template <class Mode>
void shootMode(std::string_view name, unsigned lanes) {
    const Music music{.seconds = 12, .hitsPerSecond = 4, .title = "Copper Moon"};
    openPlay(chartedSong(music), modeOf<Mode>(Mode::CODE_DIFFICULTY_HARD, lanes));
    pressReady();
    // Stops the play at 8.12 seconds, and the picture is taken with no further wait, so it shows
    // the same moment of the song in each mode.
    ScriptedPlayer().playFor(8.12);
    shoot(fmt::format("mode-{}", name), 0);
    // Leaves the song through the pause menu and clears the pop-ups, so that the next mode can
    // open its own play.
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    advanceFrames(2);
    choose("Exit");
    advance(2);
    dismissPopUps();
}

void tourModes() {
    // One start serves all six modes, as the game starts once per process.
    startGame();
    shootMode<SimpleGameMode>("simple", 4);
    shootMode<SimpleNightGameMode>("night", 4);
    shootMode<NotesGameMode>("notes", 5);
    shootMode<GuitarGameMode>("guitar", 4);
    shootMode<SkyGameMode>("sky", 3);
    shootMode<InvaderGameMode>("invader", 6);
}

struct Screen {
    ScreenInfo info;
    /// For the small copies: the phone's and the tablet's come out about the same size.
    int tile;
};

// The tablet's 1536 x 2048 with a tile of 4 makes small copies of 384 x 512. The phone keeps the
// default ScreenInfo and a tile of 2.
const std::map<std::string, Screen> SCREENS{{"phone", {{}, 2}}, {"tablet", {{1536, 2048, 264}, 4}}};
// The keys are the names accepted on the command line, and they become part of the folder names of
// approved copies. Renaming one separates a tour from its copies.
const std::map<std::string, void (*)()> TOURS{
    {"first-run", tourFirstRun}, {"menu", tourMenu}, {"songs", tourSongList}, {"play", tourPlay}, {"modes", tourModes}};

} // namespace

// Reads the option, then the four plain arguments, prepares the folders and runs one tour. It
// returns 2 for wrong arguments, 1 if an expectation failed or a picture disagreed, and 0
// otherwise.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--approve") {
        shots.task = Task::Approve;
        arguments.erase(arguments.begin());
    } else if (arguments.size() > 1 && arguments.front() == "--check") {
        shots.task = Task::Check;
        shots.approved = arguments[1];
        // Removing the option and its folder leaves the same four arguments for every task. A lone
        // --check is not taken as an option and ends in the usage text.
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() != 4 || !SCREENS.contains(arguments[1]) || !TOURS.contains(arguments[3])) {
        std::cerr << "Usage: cadenzo-screenshots [--approve | --check APPROVED] DIR phone|tablet en|zh|zh_TW "
                     "first-run|menu|songs|play|modes\n"
                     "Writes a picture of each stop of the tour into DIR; with --approve, a small copy of each into "
                     "DIR/SCREEN-LANGUAGE-TOUR; with --check, holds each against its small copy in "
                     "APPROVED/SCREEN-LANGUAGE-TOUR and writes those that differ into DIR/SCREEN-LANGUAGE-TOUR.\n";
        return 2;
    }
    // These names are references into arguments, which therefore must not change from here on.
    const auto& [folder, screen, language, tour] = std::tie(arguments[0], arguments[1], arguments[2], arguments[3]);
    shots.set = fmt::format("{}-{}-{}", screen, language, tour);
    shots.namePrefix = fmt::format("{}-{}-", screen, language);
    shots.tile = SCREENS.at(screen).tile;
    shots.folder = folder;
    if (shots.task != Task::Write) {
        // Both folders get the same last part, such as phone-en-menu, so a check looks where an
        // approval into the same parent folder has written.
        shots.folder /= shots.set;
        shots.approved /= shots.set;
    }
    if (shots.task == Task::Approve) {
        // Starts from an empty folder, so copies of stops that the tour no longer makes do not
        // survive a new approval.
        std::filesystem::remove_all(shots.folder);
        std::filesystem::create_directories(shots.folder);
    } else if (shots.task == Task::Check) {
        std::filesystem::remove_all(shots.folder);
    }
    // The environment, the screen and the language are set in this order before the tour, since it
    // is the tour that starts the game.
    useTestEnvironment();
    Device::current().screen = SCREENS.at(screen).info;
    BaseRecord("BasicGameSetting", "language").setValue(language);
    TOURS.at(tour)();
    if (shots.task == Task::Check) {
        // Has to wait until the tour is over, when shot holds the name of every stop.
        checkAllApprovedWereShot();
        if (shots.allAgree) {
            std::cout << shots.set << ": all " << shots.shot.size() << " pictures agree with their approved copies.\n";
        }
    }
    // Errors that nothing caught during the tour fail the run too, even if all the pictures agree.
    EXPECT_THAT(takeUncaughtErrors(), testing::IsEmpty());
    return testing::Test::HasFailure() || !shots.allAgree ? 1 : 0;
}
