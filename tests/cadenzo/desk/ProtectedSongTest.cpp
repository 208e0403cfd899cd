/*
 * Checks that a copy-protected song is listed but cannot be used, whether the player picks it or a
 * mission looks for a song. The fake library has to be installed and filled before the game
 * starts, and its playing index tells whether a preview is running, with -1 for none.
 */
#include "cadenzo/FrameResource.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "platform/ui/Alert.h"
#include "support/FakeMusicLibrary.h"
#include "support/Game.h"
#include "support/ScriptedPlayer.h"
#include "support/SongLists.h"

using namespace support;
using namespace cadenzo;

namespace {

TEST(ProtectedSong, ShowsAsUnsupportedAndIsNeitherPreviewedNorStarted) {
    const auto library = FakeMusicLibrary::install();
    library->addSong("Free", "free.mp3");
    library->addProtectedSong("Bought", "bought.m4p");
    startGame();
    // Exactly the 25 coins that a song costs, so the refusal below cannot come from a lack of
    // coins, and an unchanged balance shows that nothing was charged.
    PlayerProxy::CURRENT_PROXY()->addCoin(25);
    enterSongList();
    const FrameResource& pictures = FrameResource::instance();
    EXPECT_EQ(rankShownFor("Bought"), pictures.rankTexture_texture_rank_unsupport);
    EXPECT_EQ(rankShownFor("Free"), pictures.rankTexture_texture_rank_unknown);

    tap("Bought");
    advance(3);
    EXPECT_EQ(library->playing, -1) << "previewed";
    tap(songList().btnNext());
    EXPECT_TRUE(showsText("Sorry, DRM protected song is not supported."));
    tap("Back");
    advance(3);
    EXPECT_FALSE(currentPlay());
    EXPECT_EQ(PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance(), 25);

    // The song beside it is previewed as usual.
    tap("Free");
    advance(3);
    // Index 0 is "Free", the first song added to the library.
    EXPECT_EQ(library->playing, 0);
}

TEST(ProtectedSong, IsNeverTheSongOfAMission) {
    const auto library = FakeMusicLibrary::install();
    // Long enough and by a known artist, as a mission's song must be.
    library->addProtectedSong("Bought", "bought.m4p");
    startGame();
    find<MainScreen>()->btnDailyQuest->dispatchEventWith(Event::TRIGGERED);
    advance(0.2);
    tap("Start");
    tap("Start");
    // The protected song is the only one in the library, so the mission has nothing to choose and
    // must say so instead of starting a play.
    EXPECT_TRUE(showsText("Cannot found a proper song"));
    advance(3);
    EXPECT_FALSE(currentPlay());
}

} // namespace
