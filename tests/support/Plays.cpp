/*
 * Adds songs to the music library, opens a play of one straight on the game screen, and reads and
 * closes its result. A song begins as a real file that the library's refreshed list must contain,
 * and a charted one also has its beats stored under its URL. startPlay builds on loadPlay, and
 * leaveResult then needs a play that ends as the clock advances.
 */
#include "support/Plays.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/AVCenterSongData.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "support/Game.h"

namespace support {

using namespace cadenzo;

Ref<BaseSongData> librarySong(const std::string& fileName, const Music& music) {
    makeMusicFile(fileName, music);
    AVCenter* center = Constants::AV_CENTER_ANE();
    center->refreshSoundItemList();
    // The slash makes the whole file name match: "a.wav" does not find "ba.wav".
    for (const SoundItem& item : center->getSoundItemList()) {
        if (item.uri.ends_with("/" + fileName)) {
            return make<AVCenterSongData>(item);
        }
    }
    throw Error(fileName + " is not in the library.");
}

Ref<BaseSongData> chartedSong(Music music) {
    return chartedSong(music.hitTimes(), music);
}

Ref<BaseSongData> chartedSong(const std::vector<double>& beatTimes, Music music) {
    // The count gives each song a file name of its own, so beats saved under one song's URL are
    // not those of another.
    static int songs = 0;
    const Ref<BaseSongData> song = librarySong(fmt::format("charted-{}.wav", ++songs), music);
    constexpr std::array STRENGTHS{900, 200, 650, 400, 1200, 300, 750};
    std::vector<Beat> beats;
    for (const double time : beatTimes) {
        // The size is read before the new beat is added, so the first beat gets 900 and the eighth
        // starts the cycle again.
        const double strength = STRENGTHS[beats.size() % STRENGTHS.size()];
        // Times are stored as whole units, 42 to the second: a beat at 1.5 seconds becomes 63.
        beats.emplace_back().setBeatProperty(false, 1, std::lround(time * 42), 1, strength);
    }
    SaveSlotManager::CURRENT_MANAGER()->saveBeatsOnFile(song->url(), true, beats);
    return song;
}

CoreScript* loadPlay(BaseSongData* song, BaseGameMode* mode) {
    dismissPopUps();
    world()->showPlay(make<CoreScript>(world()->gameScreen(), song, mode), true);
    // The decoder of an analysis runs in real time, and the loading display on the manual clock.
    const auto isReadyNextFrame = [] {
        // The check itself runs the frames, so that the label can appear between two looks at the
        // screen.
        advanceFrames();
        return findLabel("Ready!") != nullptr;
    };
    EXPECT_TRUE(waitUntil(isReadyNextFrame, 120));
    if (showsText("Less than 250 notes")) {
        tap("Back");
    }
    return currentPlay();
}

CoreScript* startPlay(BaseSongData* song, BaseGameMode* mode) {
    PlayerProxy::CURRENT_PROXY()->addCoin(CoreScript::COIN_SPEND);
    CoreScript* play = loadPlay(song, mode);
    tap("Ready!");
    EXPECT_TRUE(advanceUntil([play] { return play->isGameReady(); }));
    return play;
}

void leaveResult() {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    advance(1);
    tap("Back To Menu");
    EXPECT_TRUE(advanceUntil([] { return shows<SongListScreen>() && !currentPlay(); }));
    advance(1);
}

std::string resultFact(std::string_view caption) {
    auto* dialog = find<CompletionResponseBox>();
    const std::vector<std::string> texts = dialog ? shownTexts(dialog) : std::vector<std::string>();
    const auto found = std::ranges::find(texts, caption);
    // A caption that is the dialog's last text has nothing beside it, and also gives an empty
    // string.
    return found != texts.end() && found + 1 != texts.end() ? *(found + 1) : "";
}

} // namespace support
