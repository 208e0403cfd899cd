/*
 * Grades a performance by walking a table of requirements from the best rank down and returning
 * the first one met, or RANK_F if none is. Difficulty enters as the scale number of the code, not
 * as its level, so a custom code competes with the presets on equal terms.
 */
#include "cadenzo/data/game/Rank.h"

#include "cadenzo/data/game/DifficultyCode.h"

#include <limits>

namespace cadenzo {

namespace {

using Code = DifficultyCode;

constexpr unsigned ANY = std::numeric_limits<unsigned>::max();

struct Requirement {
    Rank rank;
    double Performance::*ratio;
    double minRatio;
    /// The play must be at least as hard as this preset, or exactly as hard.
    std::int32_t preset = Code::DIFFICULTY_UNKNOWN;
    // ANY is the largest unsigned value, so a limit left at it holds for every count.
    unsigned maxFreeze = ANY;
    unsigned maxFreezeByMistake = ANY;
    unsigned maxMistake = ANY;
    bool isExactScale = false;

    bool isMetBy(const Performance& play, int scale) const {
        const int presetScale = Code::getDifficultyScale(preset);
        return (isExactScale ? scale == presetScale : scale >= presetScale) && play.*ratio >= minRatio &&
               play.numFreeze <= maxFreeze && play.numFreezeByMistake <= maxFreezeByMistake &&
               play.numMistake <= maxMistake;
    }
};

// Rows must stay in falling order of rank. A MADNESS play (scale 10) with a perfect ratio of 0.8,
// no freezes and 5 mistakes misses the first row but meets the HELL row (scale 9), and so still
// earns SSS. The exact row applies at scale 4 alone.
constexpr Requirement REQUIREMENTS[] = {
    {RANK_SSS, &Performance::perfectRatio, 0.825, Code::DIFFICULTY_MADNESS, 0, 2, 9},
    {RANK_SSS, &Performance::perfectRatio, 0.75, Code::DIFFICULTY_HELL, 0, 0, 9},
    {RANK_SS, &Performance::perfectRatio, 0.8, Code::DIFFICULTY_HELL, ANY, 2, 9},
    {RANK_S, &Performance::goodRatio, 0.9, Code::DIFFICULTY_HARD, ANY, 2, 9},
    {RANK_A, &Performance::goodRatio, 0.75, Code::DIFFICULTY_HARD, ANY, 1, 19},
    {RANK_A, &Performance::goodRatio, 0.75, Code::DIFFICULTY_NORMAL, ANY, 0, 39, true},
    {RANK_B, &Performance::successRatio, 0.8},
    {RANK_C, &Performance::successRatio, 0.65},
    {RANK_D, &Performance::successRatio, 0.5},
};

} // namespace

Rank rankOf(const Performance& performance, std::int32_t difficulty) {
    const int scale = Code::getDifficultyScale(difficulty);
    for (const Requirement& requirement : REQUIREMENTS) {
        if (requirement.isMetBy(performance, scale)) {
            return requirement.rank;
        }
    }
    return RANK_F;
}

} // namespace cadenzo
