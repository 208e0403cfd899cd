/*
 * Keeps one 32-bit word as its state and derives each kind of number from the same scrambling
 * step, so a draw of one kind also moves the others along the sequence.
 */
#include "vantor/util/XORShiftStar32.h"

#include "platform/core/Runtime.h"
#include "vantor/Prelude.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr uint32_t MULTIPLIER = 1597334677;

/// Never 0, the one state that the generator cannot leave.
uint32_t clockSeed() {
    return std::max(toUint32(Runtime::current().getTimer()), 1U);
}

} // namespace

XORShiftStar32::XORShiftStar32(uint32_t seed) : _seek(seed != 0 ? seed : clockSeed()) {}

uint32_t XORShiftStar32::randomUint() {
    _seek ^= _seek << 13;
    _seek ^= _seek >> 17;
    _seek ^= _seek << 5;
    return _seek * MULTIPLIER;
}

double XORShiftStar32::randomFloat() {
    return randomUint() * FLOAT_RATIO;
}

double XORShiftStar32::random(uint32_t max_int) {
    return randomFloat() * max_int;
}

uint32_t XORShiftStar32::randomIndex(uint32_t count) {
    const auto index = static_cast<uint32_t>(random(count));
    // A draw of exactly 1 makes the index equal to the count: with 10 elements, 10 becomes 9.
    return count == 0 ? 0 : std::min(index, count - 1);
}

} // namespace vantor
