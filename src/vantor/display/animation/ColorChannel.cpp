/*
 * Finds a colour channel by name and reads or writes it on a quad or one of its corners. Colour
 * channels pass through extract and replace, which work on the packed number, while alpha goes
 * straight to the quad because it is not part of that number.
 */
#include "vantor/display/animation/ColorChannel.h"

#include "platform/display/Quad.h"

#include <algorithm>

namespace vantor {

// A last digit from 0 to 3 is cut off as the corner: "blue3" gives `BLUE` at corner 3. "blue4"
// keeps its digit, matches no kind and gives nullopt, as an empty name does.
std::optional<ColorChannel> ColorChannel::named(std::string_view name) {
    // The order must match `Kind`, since the index found is cast to it.
    static constexpr std::array<std::string_view, 5> KIND_NAMES = {"alpha", "color", "red", "green", "blue"};
    std::optional<int> corner;
    if (!name.empty() && name.back() >= '0' && name.back() <= '3') {
        corner = name.back() - '0';
        name.remove_suffix(1);
    }
    const auto found = std::ranges::find(KIND_NAMES, name);
    if (found == KIND_NAMES.end()) {
        return std::nullopt;
    }
    return ColorChannel{static_cast<Kind>(found - KIND_NAMES.begin()), corner};
}

std::uint32_t ColorChannel::extract(std::uint32_t color) const {
    // The shift binds before the mask: green of 0x123456 is 0x1234 & 0xFF, or 0x34.
    return color >> shift() & mask();
}

std::uint32_t ColorChannel::replace(std::uint32_t color, double value) const {
    // An easing that overshoots must not spill into the next channel.
    const std::uint32_t bits = toUint32(std::clamp<double>(value, 0, mask()));
    // Clears the channel's old bits before setting the new ones: red 300 on 0x112233 is clamped to
    // 255 and gives 0xFF2233.
    return (color & ~(mask() << shift())) | bits << shift();
}

double ColorChannel::read(const Quad& quad) const {
    if (kind == ALPHA) {
        return corner ? quad.getVertexAlpha(*corner) : quad.alpha();
    }
    return extract(corner ? quad.getVertexColor(*corner) : quad.color());
}

void ColorChannel::write(Quad& quad, double value) const {
    if (kind == ALPHA && corner) {
        quad.setVertexAlpha(*corner, value);
    } else if (kind == ALPHA) {
        quad.setAlpha(value);
    } else if (corner) {
        quad.setVertexColor(*corner, replace(quad.getVertexColor(*corner), value));
    } else {
        quad.setColor(replace(quad.color(), value));
    }
}

} // namespace vantor
