#pragma once

#include <cstdint>

namespace cadenzo {

/// The grade of a finished play, as the song records store it.
enum Rank : std::int32_t {
    /// A song that cannot be played.
    RANK_UNSUPPORT,
    /// A song without a result.
    RANK_UNKNOWN,
    RANK_F,
    RANK_D,
    RANK_C,
    RANK_B,
    RANK_A,
    RANK_S,
    RANK_SS,
    RANK_SSS,
};

/// What a rank is judged on. The ratios are shares of all the hits that the song requires.
struct Performance {
    double perfectRatio = 0;
    /// Perfect and Nice.
    double goodRatio = 0;
    double successRatio = 0;
    unsigned numFreeze = 0;
    unsigned numFreezeByMistake = 0;
    unsigned numMistake = 0;
};

/// The best rank that the performance earns at this difficulty code.
Rank rankOf(const Performance& performance, std::int32_t difficulty);

} // namespace cadenzo
