#pragma once

namespace cadenzo {

inline constexpr int NUM_LEVELS = 100;

/// The experience that it takes to complete `level`.
constexpr int levelStep(int level) {
    if (level < 2) {
        return level == 0 ? 50 : 135;
    }
    if (level <= 12) {
        return 170 + 5 * (level - 2);
    }
    return level <= 63 ? 225 : 375;
}

/// The level of a player with this much experience in all; the last level holds for ever.
constexpr int levelOf(double experience) {
    int level = 0;
    for (double threshold = levelStep(0); experience >= threshold && level < NUM_LEVELS - 1;) {
        threshold += levelStep(++level);
    }
    return level;
}

} // namespace cadenzo
