/*
 * Plays three runs of the game in a row and checks that the filter's tick box, and the song list
 * it governs, come back as the run before left them. Each run sets up the same two songs again
 * through openFindTab(), so a difference between runs comes from the saved choice.
 */
#include "cadenzo/desk/components/FilterView.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"
#include "support/SongLists.h"

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

// Listed first in every run although the library never adds it, and untouched by the filter.
constexpr const char* TUTORIAL = "First Steps (Tutorial)";
constexpr const char* SHOW_UNKNOWN = "Show unknown artist";

/// Starts the game on a library of one song with an artist and one without, and opens the Find tab.
void openFindTab() {
    const auto library = FakeMusicLibrary::install();
    library->addSong("Named", "named.mp3", "Band");
    library->addSong("Nameless", "nameless.mp3", SongListItem::UNKNOWN);
    startGame();
    enterSongList();
    openSongListTab("Find");
}

bool isTicked() {
    // Selected means that songs without an artist are listed, although the field's name says hide.
    return find<FilterView>()->_hideUnknownArtist->isSelected();
}

TEST(UnknownArtistFilter, TheChoiceIsKeptFromOneRunToTheNext) {
    inEarlierRun([] {
        openFindTab();
        ASSERT_TRUE(isTicked()) << "a new player sees every song";
        EXPECT_THAT(listedTitles(), ElementsAre(TUTORIAL, "Named", "Nameless"));
        tap(SHOW_UNKNOWN);
        EXPECT_THAT(listedTitles(), ElementsAre(TUTORIAL, "Named"));
    });
    inEarlierRun([] {
        openFindTab();
        EXPECT_FALSE(isTicked());
        EXPECT_THAT(listedTitles(), ElementsAre(TUTORIAL, "Named"));
        // Ticks the box again, so that the last run proves a return to the default is saved too,
        // not just the first change.
        tap(SHOW_UNKNOWN);
        EXPECT_THAT(listedTitles(), ElementsAre(TUTORIAL, "Named", "Nameless"));
    });
    openFindTab();
    EXPECT_TRUE(isTicked());
    EXPECT_THAT(listedTitles(), ElementsAre(TUTORIAL, "Named", "Nameless"));
}

} // namespace
