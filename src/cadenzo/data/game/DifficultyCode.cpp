/*
 * Reads the fields of a difficulty code back out: a level's label and preset, the speed and
 * accuracy factors, and one number for the overall scale. Each field but the complexity and the
 * track bit has a table of bit masks, from which firstHeld picks the row that counts, so a table's
 * order decides which bit wins when a code holds several. The levels start with the easiest, while
 * speeds and accuracies start with the hardest. Nothing is kept between calls.
 */
#include "cadenzo/data/game/DifficultyCode.h"

#include "cadenzo/data/Translation.h"

#include <algorithm>

namespace cadenzo {

namespace {

using Code = DifficultyCode;

struct Level {
    std::int32_t bit;
    std::int32_t preset;
    const SharedText& label;
};

/// One choice of speed or accuracy, and what it adds to the difficulty scale.
struct Grade {
    std::int32_t bit;
    double factor;
    int points;
};

// Where a code holds several bits of a field, the first row counts.
constexpr Level LEVELS[] = {
    {Code::CODE_DIFFICULTY_EASY, Code::DIFFICULTY_EASY, Translation::_LOCALE_LABEL_EASY},
    {Code::CODE_DIFFICULTY_NORMAL, Code::DIFFICULTY_NORMAL, Translation::_LOCALE_LABEL_NORMAL},
    {Code::CODE_DIFFICULTY_HARD, Code::DIFFICULTY_HARD, Translation::_LOCALE_LABEL_HARD},
    {Code::CODE_DIFFICULTY_HELL, Code::DIFFICULTY_HELL, Translation::_LOCALE_LABEL_HELL},
    {Code::CODE_DIFFICULTY_MADNESS, Code::DIFFICULTY_MADNESS, Translation::_LOCALE_LABEL_MADNESS},
    {Code::CODE_DIFFICULTY_CUSTOM, Code::DIFFICULTY_CUSTOM, Translation::_LOCALE_LABEL_CUSTOM},
};
// The normal speed has no row: such a code finds nothing here, earns no points for speed and makes
// getSpeed fall back to SPEED_NORMAL.
constexpr Grade SPEEDS[] = {
    {Code::CODE_SPEED_FASTEST, Code::SPEED_FASTEST, 3},
    {Code::CODE_SPEED_FASTER, Code::SPEED_FASTER, 2},
    {Code::CODE_SPEED_FAST, Code::SPEED_FAST, 1},
};
constexpr Grade ACCURACIES[] = {
    {Code::CODE_ACCURACY_STRICT, 0.8, 3},
    {Code::CODE_ACCURACY_PRECISE, 0.95, 2},
    {Code::CODE_ACCURACY_TOLERANT, 1.25, 1},
    {Code::CODE_ACCURACY_FORGIVING, 1.5, 0},
};

// Null means that the code holds none of the table's bits, so a caller must check before it reads
// the row.
template <class Row, std::size_t N>
const Row* firstHeld(const Row (&rows)[N], std::int32_t code) {
    const Row* row = std::ranges::find_if(rows, [code](const Row& row) { return (code & row.bit) != 0; });
    return row == rows + N ? nullptr : row;
}

int pointsOf(const Grade* grade) {
    return grade ? grade->points : 0;
}

// High complexity is both bits together, so the masked value is compared as a whole. The triple
// bit alone matches no case and gives 0.
int complexityPoints(std::int32_t code) {
    switch (code & Code::COMPLEXITY_HIGH) {
    case Code::COMPLEXITY_HIGH:
        return 2;
    case Code::COMPLEXITY_NORMAL:
        return 1;
    default:
        return 0;
    }
}

} // namespace

std::string DifficultyCode::getDifficultyLevel(std::int32_t difficulty) {
    const Level* level = firstHeld(LEVELS, difficulty);
    return level ? level->label() : Translation::_LOCALE_LABEL_UNKNOWN();
}

int DifficultyCode::getDifficultyScale(std::int32_t difficulty) {
    if ((difficulty & FILTER_DIFFICULTY) == 0) {
        return 0;
    }
    // The parts reach at most 1 + 3 + 3 + 2 + 1 = 10, as DIFFICULTY_MADNESS does.
    // DIFFICULTY_NORMAL gives 1 + 1 + 1 + 1 + 0 = 4.
    return 1 + pointsOf(firstHeld(SPEEDS, difficulty)) + pointsOf(firstHeld(ACCURACIES, difficulty)) +
           complexityPoints(difficulty) + ((difficulty & CODE_RANDOMIZE_TRACK) != 0 ? 1 : 0);
}

std::int32_t DifficultyCode::getPreset(std::int32_t difficulty) {
    const Level* level = firstHeld(LEVELS, difficulty);
    return level ? level->preset : DIFFICULTY_UNKNOWN;
}

double DifficultyCode::getSpeed(std::int32_t difficulty) {
    const Grade* speed = firstHeld(SPEEDS, difficulty);
    return speed ? speed->factor : SPEED_NORMAL;
}

double DifficultyCode::getAccuracyFactor(std::int32_t difficulty) {
    const Grade* accuracy = firstHeld(ACCURACIES, difficulty);
    if (!accuracy) {
        throw Error("Unknown accuracy");
    }
    return accuracy->factor;
}

} // namespace cadenzo
