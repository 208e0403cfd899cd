#pragma once

#include <bit>
#include <cstdint>

namespace vantor {

/// Operations on 32-bit masks and bit fields. A bit index counts from 1 for the lowest bit.
struct BitOperations {
    static constexpr uint32_t firstDigit32Bit = 0x80000000;
    static constexpr uint32_t firstDigit16Bit = 0x8000;
    static constexpr uint32_t filter32Bit = 0xFFFF0000;

    /// The lowest `length` bits set. The length is taken modulo 32.
    static constexpr uint32_t getMask(uint32_t length) { return (1U << (length % 32)) - 1; }

    /// The field operations throw when the field does not lie within the 32 bits.
    static uint32_t readBits(uint32_t value, uint32_t startIndex, uint32_t count);
    static uint32_t cleanBits(uint32_t value, uint32_t startIndex, uint32_t count);
    /// Also throws when `setValue` does not fit into the field.
    static uint32_t setBits(uint32_t value, uint32_t startIndex, uint32_t count, uint32_t setValue);

    /// Rounds `value` up. Throws when `powerOf2` is not a single bit.
    static uint32_t getSmallestMultipleOf(uint32_t value, uint32_t powerOf2);

    /// The index of the lowest set bit; 0 for 0.
    static constexpr uint32_t getStartIndex(uint32_t value) { return getLength(getLastNonZeroBit(value)); }
    /// The index of the highest set bit; 0 for 0.
    static constexpr uint32_t getLength(uint32_t value) { return static_cast<uint32_t>(std::bit_width(value)); }
    /// The lowest set bit alone.
    static constexpr uint32_t getLastNonZeroBit(uint32_t value) { return value & (~value + 1); }
    static constexpr uint32_t removeLastNonZeroBit(uint32_t value) { return value & (value - 1); }
    static constexpr uint32_t getNumOfBits(uint32_t value) { return static_cast<uint32_t>(std::popcount(value)); }

    static constexpr bool isSingleBit(uint32_t value) { return std::has_single_bit(value); }
    static constexpr bool isPowerOf2(uint32_t value) { return isSingleBit(value); }
    /// Whether every bit of `value` is also set in `comparedVal`.
    static constexpr bool isEqualTo(uint32_t value, uint32_t comparedVal) { return (value & comparedVal) == value; }
    /// Whether the two have a bit in common.
    static constexpr bool isCollideWith(uint32_t value, uint32_t comparedVal) { return (value & comparedVal) != 0; }
    static constexpr bool isOdd(uint32_t value) { return (value & 1) != 0; }
    static constexpr bool isEven(uint32_t value) { return !isOdd(value); }
};

} // namespace vantor
