#pragma once

#include "cadenzo/data/game/d2/GameModes.h"
#include "cadenzo/data/songs/BaseSongData.h"
#include "support/MusicFiles.h"
#include "support/ScriptedPlayer.h"

/// The short way into a play of the running game, past the song list.
namespace support {

/// A new song of the music library, which the game will have to analyse.
Ref<cadenzo::BaseSongData> librarySong(const std::string& fileName, const Music& music = {});
/// The same with its beats in the cache already: one at each of `music.hitTimes()`.
Ref<cadenzo::BaseSongData> chartedSong(Music music = {});
/// The same with beats at the given seconds.
Ref<cadenzo::BaseSongData> chartedSong(const std::vector<double>& beatTimes, Music music);

/// A mode with the given level and number of lanes.
template <class Mode = cadenzo::SimpleGameMode>
Ref<cadenzo::BaseGameMode> modeOf(std::int32_t level = Mode::CODE_DIFFICULTY_NORMAL, unsigned numTrack = 4) {
    const auto mode = make<Mode>();
    mode->setCodeDifficulty(level);
    mode->setNumTrack(numTrack);
    return mode;
}

/// Opens a play that earns experience, and waits for its Ready button. An alert about too few notes is closed.
cadenzo::CoreScript* loadPlay(cadenzo::BaseSongData* song, cadenzo::BaseGameMode* mode);
/// Also gives the player the energy for it, and presses Ready.
cadenzo::CoreScript* startPlay(cadenzo::BaseSongData* song, cadenzo::BaseGameMode* mode);
/// Waits for the result of a play that has ended, and goes back to the song list.
void leaveResult();
/// What the result dialog on the screen shows beside a caption, such as "Best Combo"; empty without either.
std::string resultFact(std::string_view caption);

} // namespace support
