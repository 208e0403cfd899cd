#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/desk/components/FilterView.h"
#include "cadenzo/desk/components/GeneralView.h"
#include "cadenzo/desk/components/SongDetailView.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Drawers.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

constexpr const char* TUTORIAL = "First Steps (Tutorial)";

struct SongList : testing::Test {
    void open(int numSongs = 20) {
        library->addSongs(numSongs);
        startGame();
        enter();
    }

    static void enter() {
        tap("Play");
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
    static std::string selection() { return screen().selectedRow() ? screen().selectedRow()->title() : ""; }

    Ref<FakeMusicLibrary> library = FakeMusicLibrary::install();
};

TEST_F(SongList, ASongIsPreviewedAfterAMomentUnlessThePlayerLeaves) {
    open();
    EXPECT_EQ(selection(), TUTORIAL);
    EXPECT_EQ(screen().btnNext()->label(), "0");

    tap("Song 1");
    advance(1);
    EXPECT_EQ(library->playing, -1);
    advance(0.3);
    EXPECT_EQ(library->playing, 1);
    EXPECT_EQ(screen().btnNext()->label(), "25");

    tap("Song 0");
    tap("Back");
    advance(3);
    EXPECT_EQ(library->playing, -1);
}

TEST_F(SongList, TheSelectionComesBackWhenTheFilterShowsItAgain) {
    open();
    tap("Song 1");
    openTab("Find");
    tap(find<FilterView>()->_txtKeyword);
    typeText("song 2");
    EXPECT_EQ(numRows(), 1);
    EXPECT_EQ(selection(), "");

    tap("Reset");
    EXPECT_EQ(numRows(), 21);
    EXPECT_EQ(selection(), "Song 1");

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
    EXPECT_NEAR(screen().list()->getBounds(mainStage()).bottom(), bottom, 1);

    tap("Back");
    advance(2);
    enter();
    EXPECT_TRUE(shows<GeneralView>());
}

TEST_F(SongList, RandomNeverPicksTheSameRowAndBearsAListOfOne) {
    open(1);
    tap("Back");
    tapTool("random");
    EXPECT_EQ(selection(), "Song 0");
    tapTool("random");
    EXPECT_EQ(selection(), TUTORIAL);

    openTab("Find");
    find<FilterView>()->_txtMinDuration->setText("7");
    tapTool("random");
    EXPECT_EQ(selection(), TUTORIAL);
}

TEST_F(SongList, ASongListedTwiceIsExplainedAndCannotBeStarted) {
    library->addSong("A twin", "twin.mp3");
    library->addSong("Another twin", "twin.mp3");
    open();
    tap("Another twin");
    EXPECT_THAT(find<Alert>()->message(), testing::HasSubstr("\"Another twin\"."));
    EXPECT_FALSE(screen().btnNext()->isEnabled());
    tap("Back");
    tap("A twin");
    EXPECT_TRUE(screen().btnNext()->isEnabled());
}

TEST_F(SongList, TheBinForgetsASongsBeatsOnceConfirmed) {
    library->addSong("Analysed", "analysed.mp3");
    open();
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
    PlayerProxy::CURRENT_PROXY()->addExperience(60);
    std::vector<std::string> greetings;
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

} // namespace
