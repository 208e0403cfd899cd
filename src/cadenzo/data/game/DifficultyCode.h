#pragma once

#include <cstdint>
#include <string>

namespace cadenzo {

/// The vocabulary of the difficulty code: one integer of bit fields that the mode dialog composes, the play derives its
/// timing from, the rank is scaled by and the song records store.
struct DifficultyCode {
    static constexpr std::int32_t CODE_ACCURACY_FORGIVING = 1 << 0;
    static constexpr std::int32_t CODE_ACCURACY_TOLERANT = 1 << 1;
    static constexpr std::int32_t CODE_ACCURACY_PRECISE = 1 << 2;
    static constexpr std::int32_t CODE_ACCURACY_STRICT = 1 << 3;
    static constexpr std::int32_t FILTER_ACCURACY = 0b1111;

    static constexpr std::int32_t CODE_INTENSITY_LOW = 1 << 4;
    static constexpr std::int32_t CODE_INTENSITY_NORMAL = 1 << 5;
    static constexpr std::int32_t CODE_INTENSITY_HIGH = 1 << 6;
    static constexpr std::int32_t FILTER_INTENSITY = 0b111 << 4;

    static constexpr std::int32_t CODE_COMPLEXITY_NO_MULTIBEAT = 0;
    static constexpr std::int32_t CODE_COMPLEXITY_DOUBLE = 1 << 7;
    static constexpr std::int32_t CODE_COMPLEXITY_TRIPLE = 1 << 8;
    static constexpr std::int32_t COMPLEXITY_LOW = CODE_COMPLEXITY_NO_MULTIBEAT;
    static constexpr std::int32_t COMPLEXITY_NORMAL = CODE_COMPLEXITY_DOUBLE;
    static constexpr std::int32_t COMPLEXITY_HIGH = CODE_COMPLEXITY_DOUBLE | CODE_COMPLEXITY_TRIPLE;

    static constexpr std::int32_t CODE_CHORD_NO = 0;
    static constexpr std::int32_t CODE_SOME_CHORD = 1 << 9;
    static constexpr std::int32_t CODE_CHORD_MORE = 1 << 10;
    static constexpr std::int32_t CODE_CHORD_MANY = 1 << 11;
    static constexpr std::int32_t FILTER_COMPLEXITY_CHORD = 0b111 << 9;
    static constexpr std::int32_t FILTER_COMPLEXITY = COMPLEXITY_HIGH | FILTER_COMPLEXITY_CHORD;

    static constexpr std::int32_t CODE_RANDOMIZE_NO = 0;
    static constexpr std::int32_t CODE_RANDOMIZE_TRACK = 1 << 12;
    static constexpr std::int32_t CODE_RANDOMIZE_BEAT = 1 << 13;
    static constexpr std::int32_t FILTER_RANDOMIZE = 0b11 << 12;
    static constexpr std::int32_t RANDOMIZE_OFF = CODE_RANDOMIZE_NO;
    static constexpr std::int32_t RANDOMIZE_TRACK = CODE_RANDOMIZE_TRACK;
    static constexpr std::int32_t RANDOMIZE_BEAT = CODE_RANDOMIZE_BEAT;
    static constexpr std::int32_t RANDOMIZE_BOTH = FILTER_RANDOMIZE;

    static constexpr std::int32_t CODE_SPEED_NORMAL = 1 << 14;
    static constexpr std::int32_t CODE_SPEED_FAST = 1 << 15;
    static constexpr std::int32_t CODE_SPEED_FASTER = 1 << 16;
    static constexpr std::int32_t CODE_SPEED_FASTEST = 1 << 17;
    static constexpr std::int32_t FILTER_SPEED = 0b1111 << 14;

    static constexpr std::int32_t CODE_DIFFICULTY_EASY = 1 << 22;
    static constexpr std::int32_t CODE_DIFFICULTY_NORMAL = 1 << 23;
    static constexpr std::int32_t CODE_DIFFICULTY_HARD = 1 << 24;
    static constexpr std::int32_t CODE_DIFFICULTY_HELL = 1 << 25;
    static constexpr std::int32_t CODE_DIFFICULTY_MADNESS = 1 << 26;
    static constexpr std::int32_t CODE_DIFFICULTY_CUSTOM = 1 << 27;
    static constexpr std::int32_t FILTER_DIFFICULTY = 0b111111 << 22;

    // The presets: the whole code that selecting a level sets.
    static constexpr std::int32_t DIFFICULTY_UNKNOWN = 0;
    static constexpr std::int32_t DIFFICULTY_EASY = CODE_DIFFICULTY_EASY | CODE_SPEED_NORMAL | CODE_ACCURACY_FORGIVING;
    static constexpr std::int32_t DIFFICULTY_NORMAL =
        CODE_DIFFICULTY_NORMAL | CODE_SPEED_FAST | CODE_ACCURACY_TOLERANT | COMPLEXITY_NORMAL;
    static constexpr std::int32_t DIFFICULTY_HARD =
        CODE_DIFFICULTY_HARD | CODE_SPEED_FAST | CODE_ACCURACY_PRECISE | COMPLEXITY_NORMAL;
    static constexpr std::int32_t DIFFICULTY_HELL =
        CODE_DIFFICULTY_HELL | CODE_SPEED_FASTER | CODE_ACCURACY_STRICT | COMPLEXITY_HIGH | RANDOMIZE_TRACK;
    static constexpr std::int32_t DIFFICULTY_MADNESS =
        CODE_DIFFICULTY_MADNESS | CODE_SPEED_FASTEST | CODE_ACCURACY_STRICT | COMPLEXITY_HIGH | RANDOMIZE_TRACK;
    static constexpr std::int32_t DIFFICULTY_CUSTOM = CODE_DIFFICULTY_CUSTOM;

    static constexpr double SPEED_NORMAL = 1.65;
    static constexpr double SPEED_FAST = 1.7;
    static constexpr double SPEED_FASTER = 1.735;
    static constexpr double SPEED_FASTEST = 1.775;

    /// The translated name of the code's easiest level bit; "Unknown" without one.
    static std::string getDifficultyLevel(std::int32_t difficulty);
    /// How hard the code is, from 1 to 10; 0 without a level bit.
    static int getDifficultyScale(std::int32_t difficulty);
    /// The preset of the code's easiest level bit; `DIFFICULTY_UNKNOWN` without one.
    static std::int32_t getPreset(std::int32_t difficulty);
    static double getSpeed(std::int32_t difficulty);
    /// How much wider than standard the early hit window is. Throws for a code without an accuracy bit.
    static double getAccuracyFactor(std::int32_t difficulty);
};

} // namespace cadenzo
