#pragma once

#include <array>

namespace cadenzo {

/// What there is to know of a song that ships with the game.
struct BuiltInSong {
    const char* title;
    const char* artist;
    /// Its key in the embedded beat record and in the player's records, so it must never change.
    const char* url;
    const char* soundAsset;
    /// In seconds.
    double duration;
};

inline constexpr BuiltInSong TUTORIAL_SONG{"First Steps", "Cadenzo", "/cadenzo/music/first-steps.mp3",
                                           "music/first-steps.mp3", 180};
inline constexpr BuiltInSong BUILT_IN_SONG_A{"Paper Lanterns", "Cadenzo", "/cadenzo/music/paper-lanterns.mp3",
                                             "music/paper-lanterns.mp3", 210};
inline constexpr BuiltInSong BUILT_IN_SONG_B{"Night Ferry", "Cadenzo", "/cadenzo/music/night-ferry.mp3",
                                             "music/night-ferry.mp3", 300};
inline constexpr std::array BUILT_IN_SONGS{TUTORIAL_SONG, BUILT_IN_SONG_A, BUILT_IN_SONG_B};

} // namespace cadenzo
