#pragma once

#include "vantor/Prelude.h"

#include <array>
#include <optional>

namespace platform {
class Quad;
}

namespace vantor {

/// One number of a quad's colouring, by the name that tweens know it under: "alpha", "color", "red", "green" or
/// "blue", followed by a corner from 0 to 3 or, for the whole quad, by nothing.
struct ColorChannel {
    enum Kind { ALPHA, COLOR, RED, GREEN, BLUE };

    static constexpr std::array PRIMARIES{RED, GREEN, BLUE};

    static std::optional<ColorChannel> named(std::string_view name);

    /// For every kind but `ALPHA`: this channel of a packed colour, and the colour with this channel replaced.
    std::uint32_t extract(std::uint32_t color) const;
    std::uint32_t replace(std::uint32_t color, double value) const;

    double read(const Quad& quad) const;
    void write(Quad& quad, double value) const;

    Kind kind;
    std::optional<int> corner = {};

private:
    int shift() const { return kind == COLOR ? 0 : 8 * (BLUE - kind); }
    std::uint32_t mask() const { return kind == COLOR ? 0xFFFFFF : 0xFF; }
};

} // namespace vantor
