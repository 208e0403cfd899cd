#pragma once

#include <cstdint>

namespace vantor {

/// A seeded xorshift* generator. A non-zero seed gives the same sequence on every device, and so the same chart.
class XORShiftStar32 {
public:
    static constexpr double FLOAT_RATIO = 1.0 / 4294967295.0;

    /// The seed 0 stands for the application's millisecond clock.
    explicit XORShiftStar32(uint32_t seed = 0);

    uint32_t randomUint();
    /// From 0 to 1, both included.
    double randomFloat();
    /// From 0 to `max_int`, both included. To choose an element use `randomIndex`.
    double random(uint32_t max_int = 1);
    /// The whole part of `random(count)`, kept below `count`; 0 when `count` is 0.
    uint32_t randomIndex(uint32_t count);

private:
    uint32_t _seek;
};

} // namespace vantor
