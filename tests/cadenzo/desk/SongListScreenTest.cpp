/*
 * Drives the song list screen as a player would, by tapping rows, tabs, tool buttons and dialogs,
 * and reads the outcome from the list's data, the shown texts and the fake music library. All
 * tests but the last share a fixture that installs the library before the test body runs; its
 * helpers then fill it, start the game and move in and out of the screen. Time passes only when a
 * test advances it, so delays such as that before a preview can be checked from both sides.
 */
#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/FrameResource.h"
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/components/FilterView.h"
#include "cadenzo/desk/components/GeneralView.h"
#include "cadenzo/desk/components/SongDetailView.h"
#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/desk/components/SortView.h"
#include "cadenzo/desk/responseBoxes/GameModeResponseBox.h"
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/media/AudioExtension.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Drawers.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "vantor/data/settings/SettingManager.h"

#include <set>

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

constexpr const char* TUTORIAL = "First Steps (Tutorial)";

struct SongList : testing::Test {
    void open(int numSongs = 20) {
        // Songs go in before the game starts. They are titled from "Song 0" and the tutorial comes
        // on top, so the default of 20 gives 21 rows.
        library->addSongs(numSongs);
        startGame();
        enter();
    }

    static void enter() {
        tap("Play");
        advance(2);
    }

    static void leave() {
        // Pop-ups go first, so that the tap on "Back" reaches the screen's own button and not that
        // of a dialog.
        dismissPopUps();
        tap("Back");
        advance(2);
    }

    static void openTab(const char* label) {
        tap(label);
        advance(0.5);
    }

    static void tapTool(const char* name) {
        tap(screen().getTemplate()->getChildByName(name));
        advance(1);
    }

    static SongListScreen& screen() { return *SongListScreen::CurrentScreen(); }
    static int numRows() { return screen().list()->dataProvider()->length(); }
    // An empty string stands for no selected row, which is how the tests tell a selection hidden
    // by the filter from one that moved.
    static std::string selection() { return screen().selectedRow() ? screen().selectedRow()->title() : ""; }
    static std::string titleAt(int row) { return screen().list()->dataProvider()->itemAt<SongListItem>(row)->title(); }

    Ref<FakeMusicLibrary> library = FakeMusicLibrary::install();
};

TEST_F(SongList, ASongIsPreviewedAfterAMomentUnlessThePlayerLeaves) {
    open();
    EXPECT_EQ(selection(), TUTORIAL);
    EXPECT_EQ(screen().btnNext()->label(), "0");

    tap("Song 1");
    advance(1);
    // The preview starts between 1 s and 1.3 s after the tap. The playing index matches the number
    // in the title, so 1 is "Song 1".
    EXPECT_EQ(library->playing, -1);
    advance(0.3);
    EXPECT_EQ(library->playing, 1);
    EXPECT_EQ(screen().btnNext()->label(), "25");

    tap("Song 0");
    // Leaving at once must cancel the pending preview of "Song 0"; otherwise it would start within
    // the 3 s below, with the list already gone.
    tap("Back");
    advance(3);
    EXPECT_EQ(library->playing, -1);
}

TEST_F(SongList, AFingerLeftOnTheGameModeButtonOpensNoDialogOverThePlayThatNextStarts) {
    open();
    const DisplayObject* gameMode = screen().getTemplate()->getChildByName("gameMode");
    // The second touch point stays down on the game mode button while another one taps Next. It is
    // lifted only after the play has been asked for, and that late release must not count as a tap
    // on the button.
    press(middleOf(gameMode), 2);
    tap(screen().btnNext());
    release(2);
    advance(1);
    EXPECT_TRUE(currentPlay());
    EXPECT_FALSE(shows<GameModeResponseBox>());

    // Back on the song list, the button opens the dialog again.
    dismissPopUps();
    currentPlay()->exitGame();
    ASSERT_TRUE(advanceUntil([] { return !currentPlay(); }));
    advance(2);
    tap(gameMode);
    advance(1);
    EXPECT_TRUE(shows<GameModeResponseBox>());
}

TEST_F(SongList, TheSelectionComesBackWhenTheFilterShowsItAgain) {
    open();
    tap("Song 1");
    openTab("Find");
    tap(find<FilterView>()->_txtKeyword);
    typeText("song 2");
    // The keyword ignores case and matches just "Song 2", since the titles end at "Song 19". The
    // selected "Song 1" is filtered out, so nothing is selected until the reset brings its row
    // back.
    EXPECT_EQ(numRows(), 1);
    EXPECT_EQ(selection(), "");

    tap("Reset");
    EXPECT_EQ(numRows(), 21);
    EXPECT_EQ(selection(), "Song 1");

    // 400 digits exceed the range of a double, whose largest value has 309. The input must still
    // act as a very long minimum, which leaves a single row.
    find<FilterView>()->_txtMinDuration->setText(std::string(400, '7'));
    EXPECT_EQ(numRows(), 1);
}

TEST_F(SongList, ATabOpensItsViewAndASecondTapClosesTheDrawer) {
    open();
    tap("Song 1");
    openTab("Song");
    EXPECT_THAT(shownTexts(find<SongDetailView>()), testing::IsSupersetOf({"Song 1", "03:20", "Unknown"}));
    const double bottom = screen().list()->getBounds(mainStage()).bottom();

    openTab("Song");
    EXPECT_FALSE(find<Drawers>()->isTopDrawerOpen());
    // The list ends at the same height with the drawer open and closed, so the drawer does not
    // resize it.
    EXPECT_NEAR(screen().list()->getBounds(mainStage()).bottom(), bottom, 1);

    tap("Back");
    advance(2);
    enter();
    // A new visit opens on the general view, although the Song tab was the last one used.
    EXPECT_TRUE(shows<GeneralView>());
}

TEST_F(SongList, RandomNeverPicksTheSameRowAndBearsAListOfOne) {
    open(1);
    tap("Back");
    tapTool("random");
    // With two rows, a pick that avoids the current one has a single outcome, so the selection
    // must alternate between them without fixing the random draws.
    EXPECT_EQ(selection(), "Song 0");
    tapTool("random");
    EXPECT_EQ(selection(), TUTORIAL);

    openTab("Find");
    // A minimum of 7 drops the song of 03:20 and leaves the tutorial alone. The pick then has no
    // other row to turn to and must keep the selection rather than search forever.
    find<FilterView>()->_txtMinDuration->setText("7");
    tapTool("random");
    EXPECT_EQ(selection(), TUTORIAL);
}

TEST_F(SongList, ASongListedTwiceIsExplainedAndCannotBeStarted) {
    library->addSong("A twin", "twin.mp3");
    library->addSong("Another twin", "twin.mp3");
    open();
    tap("Another twin");
    // Both entries share the file twin.mp3. The later one is explained and blocked, while the
    // first stays playable.
    EXPECT_THAT(find<Alert>()->message(), testing::HasSubstr("\"Another twin\"."));
    EXPECT_FALSE(screen().btnNext()->isEnabled());
    tap("Back");
    tap("A twin");
    EXPECT_TRUE(screen().btnNext()->isEnabled());
}

TEST_F(SongList, TheBinForgetsASongsBeatsOnceConfirmed) {
    library->addSong("Analysed", "analysed.mp3");
    open();
    // The beats are stored before the row is selected, so the bin has something to remove when it
    // is tapped. The refusal comes first to show that the tap alone deletes nothing.
    SaveSlotManager::CURRENT_MANAGER()->saveBeatsOnFile("analysed.mp3", true, {Beat()});
    tap("Analysed");
    tapTool("removeBeats");
    tap("Nope");
    EXPECT_TRUE(screen().selectedRow()->hasBeatsRecord());
    tapTool("removeBeats");
    tap("Delete");
    EXPECT_FALSE(screen().selectedRow()->hasBeatsRecord());
}

TEST_F(SongList, EachVisitBringsTheNextIntroductionAndThenTheHintAboutSongsOnce) {
    launchGame();
    tap("English");
    // The experience raises the player's level, so level-up messages can appear in front of the
    // greeting. The loop below closes them first, or they would be recorded in its place.
    PlayerProxy::CURRENT_PROXY()->addExperience(60);
    std::vector<std::string> greetings;
    // Five visits for four greetings: one visit must bring nothing, which shows that the hint is
    // not repeated. Eight characters of each text are enough to tell them apart.
    for (int visit = 0; visit < 5; ++visit) {
        enter();
        advance(3);
        while (showsText("You have leveled up!")) {
            tap("Back");
        }
        if (shows<BaseFeedContainer>()) {
            greetings.push_back(shownTexts(find<BaseFeedContainer>()).front().substr(0, 8));
            while (findLabel("Next")) {
                tap("Next");
            }
            tap("Start!");
        } else if (shows<Alert>()) {
            greetings.push_back(find<Alert>()->message().substr(0, 8));
            tap("Back");
        }
        tap("Back");
        advance(2);
    }
    EXPECT_THAT(greetings, ElementsAre("Welcome!", "Looks li", "Every ti", "This gam"));
}

TEST_F(SongList, ASelectionOutOfSightIsBroughtIntoItByFocusAndARandomPickComesIntoSight) {
    open(40);
    const auto* focus = as<Button>(screen().getTemplate()->getChildByName("focus"));
    EXPECT_FALSE(focus->isEnabled());
    // Selecting by index does not scroll, so row 30 stays out of sight. That is the state in which
    // the focus button is enabled.
    screen().list()->setSelectedIndex(30);
    const std::string title = selection();
    EXPECT_TRUE(focus->isEnabled());

    tapTool("focus");
    EXPECT_THAT(shownTexts(screen().list()), testing::Contains(title));
    EXPECT_FALSE(focus->isEnabled());

    // A random pick that lies out of sight is scrolled to.
    screen().list()->scrollToDisplayIndex(0, 0);
    advance(1);
    fixRandomDraws(0.6);
    tapTool("random");
    // Had the draw hit the old selection, the checks after it would say nothing about scrolling to
    // a new pick, so the test stops here in that case.
    ASSERT_NE(selection(), title);
    EXPECT_THAT(shownTexts(screen().list()), testing::Contains(selection()));
    EXPECT_FALSE(focus->isEnabled());
}

TEST_F(SongList, TheRecordsSortItButTheChoiceIsNotKept) {
    inEarlierRun([this] {
        const auto record = [](const char* uri, int level, int rank) {
            // Each record gets a later time than the one before, which makes "Song 7" the last one
            // played.
            manualClock().advance(1);
            SaveSlotManager* records = SaveSlotManager::CURRENT_MANAGER();
            records->saveMarkDate(uri);
            records->getFileRecord(uri)->setRecord(1, level, rank, 0, 0, 0, 0, 0, 0, 0, 0);
        };
        record("5.mp3", DifficultyCode::DIFFICULTY_HELL, RANK_D);
        record("6.mp3", DifficultyCode::DIFFICULTY_EASY, RANK_S);
        record("7.mp3", DifficultyCode::DIFFICULTY_NORMAL, RANK_C);
        open();
        openTab("Sort");
        // Title comes last on purpose: it is then the choice left on file, and it puts "Song 0"
        // first. The next run can therefore show that the list starts by last play, with "Song 7"
        // first, and not by the stored key.
        for (const auto& [key, first] :
             {std::pair{"Difficulty", "Song 5"}, {"Rank", "Song 6"}, {"Last Play", "Song 7"}, {"Title", "Song 0"}}) {
            tap(key);
            // Row 0 belongs to the tutorial whatever the key, so the sorted songs begin at row 1.
            EXPECT_EQ(titleAt(1), first) << key;
        }
    });
    // The last choice is on file, but the list starts by the last play all the same.
    EXPECT_EQ(BaseRecord("sortRecord", "sorting").value(), Value(static_cast<int>(SortKey::title)));
    open();
    EXPECT_EQ(titleAt(1), "Song 7");
}

TEST_F(SongList, AnyTitleIsShownAsItIsAndCutToFit) {
    const std::string titles[] = {"<b>Rock</b> &amp; Roll", "Ночь 夜 لَيْل", std::string(300, 'W')};
    for (const std::string& title : titles) {
        // The title also serves as file name and artist, so both text lines of a row get the same
        // difficult characters.
        library->addSong(title, title, title);
    }
    open(0);
    dismissPopUps();
    // The texts are compared whole, markup included: "<b>" must appear as typed, and the 300
    // letters stay in the text even though their drawing has to end within the list, as checked
    // next.
    EXPECT_THAT(shownTexts(screen().list()), testing::IsSupersetOf(titles));
    for (TextRenderer* text : findAll<TextRenderer>(screen().list())) {
        EXPECT_LE(text->getBounds(mainStage()).right(), screen().list()->getBounds(mainStage()).right());
    }
    // Whatever the script, the title stands over the separator and the artist under it.
    for (SongListItemRenderer* row : findAll<SongListItemRenderer>(screen().list())) {
        const Rectangle title = row->labelTextRenderer()->getBounds(mainStage());
        const Rectangle separator = row->separator()->getBounds(mainStage());
        const Rectangle artist = row->accessory()->getBounds(mainStage());
        EXPECT_GE(title.y, row->getBounds(mainStage()).y);
        EXPECT_NEAR(separator.y - title.bottom(), 5, 0.01);
        EXPECT_GE(artist.y, separator.bottom());
        EXPECT_LE(artist.bottom(), row->getBounds(mainStage()).bottom());
    }
}

TEST_F(SongList, EveryDrawerViewStaysAboveTheTabsWithItsLabelsInsideTheirButtons) {
    open();
    tap("Song 1");
    for (const char* tab : {"Song", "Sort", "Find", "Info"}) {
        openTab(tab);
        DisplayObject* tabButton = findLabel(tab);
        // The label found is a text inside the tab, so the search climbs to the toggle button
        // around it, whose top edge is the limit for everything in the drawer.
        while (!as<ToggleButton>(tabButton)) {
            tabButton = tabButton->parent();
        }
        const double tabsTop = tabButton->getBounds(mainStage()).y;
        BaseView* view = nullptr;
        for (BaseView* each : findAll<BaseView>(find<Drawers>())) {
            view = each->visible() ? each : view;
        }
        ASSERT_TRUE(view) << tab;
        for (Button* button : findAll<Button>(view)) {
            const Rectangle bounds = button->getBounds(mainStage());
            EXPECT_LE(bounds.bottom(), tabsTop) << tab << " " << button->label();
            // Buttons without a text have no label to measure and are held to the tab limit alone.
            if (TextRenderer* label = button->labelTextRenderer(); label && !button->label().empty()) {
                const Rectangle text = label->getBounds(mainStage());
                EXPECT_TRUE(text.x >= bounds.x && text.y >= bounds.y && text.right() <= bounds.right() &&
                            text.bottom() <= bounds.bottom())
                    << tab << " " << button->label();
            }
        }
        for (TextRenderer* text : findAll<TextRenderer>(view)) {
            EXPECT_LE(text->getBounds(mainStage()).bottom(), tabsTop) << tab << " " << text->text();
        }
    }
}

TEST_F(SongList, WithoutTheAudioExtensionItSaysSoOnceAndTheBuiltInSongsPlay) {
    // Taking the extension away before the game starts leaves the library unreachable, so the list
    // has 3 built-in rows instead of the 20 added songs.
    ExtensionContext::install(AudioExtension::ID, nullptr);
    open();
    EXPECT_TRUE(showsText("You can still play with the several songs embeded in this game."));
    tap("More Games");
    EXPECT_TRUE(showsText("Please ensure internet connection is on."));
    leave();
    enter();
    EXPECT_FALSE(shows<Alert>());
    ASSERT_EQ(numRows(), 3);

    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    tap(titleAt(2));
    advance(2);
    tap(screen().btnNext());
    ASSERT_TRUE(advanceUntil([] { return findLabel("Ready!") != nullptr; }, 30));
    tap("Ready!");
    ScriptedPlayer().playFor(10);
    // The 25 coins pay for exactly one play, so not even one may be left once it has started.
    EXPECT_FALSE(PlayerProxy::CURRENT_PROXY()->hasCoin(1));
}

TEST_F(SongList, ByChanceItPromotesAGameOrAfterAPlayOffersAGiftForATweet) {
    LoopbackServer server;
    const Bytes logo = Bitmap(60, 60, 0xFF3080FF).encodePng();
    server.on("/logo", {std::string(logo.begin(), logo.end())});
    server.on("/macros/s/games/exec", {R"([{"id": "a", "name": "Racer", "link": "https://a.example/", "logo": "a"}])"});
    setDeploymentSetting("PROMOTE_RESOURCE_DOMAIN", server.url("/logo?id="));
    setDeploymentSetting("SCRIPT_DOMAIN", server.url("/"));
    setDeploymentSetting("SCRIPT_PROMOTE_ID", "games");
    open();
    // The list of promoted games has to have arrived before the first visit of the table, or a
    // draw that should promote "Racer" would find nothing to show.
    finishRequests();

    const struct {
        double level;
        bool hasPlayed;
        double draw;
        bool promotes;
        bool offersGift;
    } visits[] = {
        {2, false, 0.93, false, false}, {2, false, 0.94, true, false}, {2, false, 0.1, false, false},
        {2, true, 0.94, false, false},  {1, true, 0.1, false, false},  {2, true, 0.14, false, true},
        {9, true, 0.19, false, false},  {10, true, 0.19, false, true},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(&visit - visits);
        leave();
        PlayerProxy::CURRENT_PROXY()->proLevel->setValue(visit.level);
        CoreScript::HAS_PLAYED = visit.hasPlayed;
        fixRandomDraws(visit.draw);
        enter();
        EXPECT_EQ(showsText("Racer"), visit.promotes);
        EXPECT_EQ(shows<SharingRewardResponseBox>(), visit.offersGift);
        // A visit uses up the mark of a finished play, so the following visit is not taken for one
        // after a play.
        EXPECT_FALSE(CoreScript::HAS_PLAYED);
    }
}

TEST_F(SongList, APreviewPlaysAtTheMusicVolume) {
    open();
    SettingManager::CurrentManager()->recordBGMVolume()->setValue(20);
    // The device's player is shared with the phone's other apps, which may have set it otherwise since.
    library->volume = 1;
    tap("Song 1");
    advance(1.5);
    EXPECT_EQ(library->playing, 1);
    // The setting counts in percent, so 20 becomes 0.2 on the player.
    EXPECT_DOUBLE_EQ(library->volume, 0.2);
}

TEST_F(SongList, OnTheSortTabOnlyTheChoiceThatWasTappedIsTicked) {
    open();
    openTab("Sort");
    const auto ticked = [] {
        std::vector<std::string> labels;
        for (const Check* check : findAll<Check>(find<SortView>())) {
            if (check->isSelected()) {
                labels.push_back(check->label());
            }
        }
        return labels;
    };
    EXPECT_EQ(ticked().size(), 1U);
    // "Rank" appears twice in a row because a second tap on the ticked choice must not untick it.
    for (const char* choice : {"Artist", "Rank", "Rank", "Title", "Album", "Difficulty", "Last Play"}) {
        tap(choice);
        advanceFrames();
        EXPECT_THAT(ticked(), ElementsAre(choice));
    }
}

TEST_F(SongList, AMissionPicksOnlyASongThatTheListShowsAndThatCanBePlayed) {
    // The limits of 150 s and 480 s are inclusive: the songs a tenth of a second outside them are
    // refused.
    library->addSong("Too short", "short.mp3", "Band", 149.9);
    library->addSong("Shortest", "150.mp3", "Band", 150);
    library->addSong("Longest", "480.mp3", "Band", 480);
    library->addSong("Too long", "long.mp3", "Band", 480.1);
    library->addSong("By nobody", "nobody.mp3", SongListItem::UNKNOWN);
    library->addProtectedSong("Protected", "protected.m4p");
    library->addSong("Fit", "fit.mp3");
    open(0);
    std::set<std::string> picked;
    constexpr int DRAWS = 14;
    for (int draw = 0; draw < DRAWS; ++draw) {
        // The draws 0, 1/14, 2/14 up to 13/14 spread evenly over the range. Their steps are
        // smaller than the share of one row among the eight listed, so a wrongly eligible song
        // would be picked by at least one of them.
        fixRandomDraws(static_cast<double>(draw) / DRAWS);
        picked.insert(screen().randomMissionSongData()->title());
    }
    EXPECT_THAT(picked, testing::UnorderedElementsAre("Shortest", "Longest", "Fit"));
}

TEST(SongListAfterAPlay, TheSongsRowAndItsBinShowThePlayAtOnceAndTheThemeIsHeardAgain) {
    // Long enough for the list to offer it.
    makeMusicFile("Tune.wav", {.seconds = 62, .options = "-ar 8000 -ac 1"});
    startGame();
    tap("Play");
    advance(2);
    dismissPopUps();
    tap("Tune");
    advance(0.5);
    SongListScreen& screen = *SongListScreen::CurrentScreen();
    const auto* bin = as<Button>(screen.getTemplate()->getChildByName("removeBeats"));
    // Looks the row up by its label at every call, since the list may have given the song another
    // renderer in the meantime. Null means that no renderer shows the song, which fails the
    // comparisons below.
    const auto shownRank = [&screen] {
        for (const SongListItemRenderer* row : findAll<SongListItemRenderer>(screen.list())) {
            if (row->label() == "Tune") {
                return row->songIcon()->texture();
            }
        }
        return static_cast<Texture*>(nullptr);
    };
    const FrameResource& pictures = FrameResource::instance();
    ASSERT_EQ(screen.selectedRow()->title(), "Tune");
    EXPECT_FALSE(bin->isEnabled());
    EXPECT_EQ(shownRank(), pictures.rankTexture_texture_rank_unknown);

    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    tap(screen.btnNext());
    // The predicate advances the frames itself, as the game has to keep running while the file is
    // being prepared for the play.
    ASSERT_TRUE(waitUntil(
        [] {
            advanceFrames();
            return findLabel("Ready!") != nullptr;
        },
        120));
    // Too few notes for a full play, which does not matter here.
    tap("Back");
    tap("Ready!");
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    leaveResult();
    EXPECT_TRUE(bin->isEnabled());
    EXPECT_EQ(shownRank(), pictures.rankTexture_texture_rank_a);

    const SoundTrack* music = SoundManager::currentManager()->getTrack(SoundTrack::BGM_TRACK);
    EXPECT_EQ(music->currentSound(), SoundManager::currentManager()->getSound(MainSoundManager::BGM_THEME));
    EXPECT_TRUE(music->currentSoundChannel() && !music->currentSoundChannel()->isStopped())
        << "the menu's theme is heard again once the play is left";
}

} // namespace
