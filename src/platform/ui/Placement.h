#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"

#include <optional>

namespace platform {

/// Distances from the four edges of a box, inwards.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static Insets all(double value) { return {value, value, value, value}; }
    static Insets symmetric(double vertical, double horizontal) { return {vertical, horizontal, vertical, horizontal}; }

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    /// The size of a box whose inside is `content`.
    Size around(Size content) const { return {content.width + horizontal(), content.height + vertical()}; }
    /// The inside of a box of size `box`; never of negative size.
    Rectangle inside(Size box) const;

    bool operator==(const Insets&) const = default;
};

/// `Justify` stretches what can be stretched, and otherwise acts as the first value.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

/// Where one thing stands in relation to another. `Manual` leaves it to its offsets.
enum class RelativePosition { Left, Right, Top, Bottom, Manual };

inline bool isSideways(RelativePosition position) {
    return position == RelativePosition::Left || position == RelativePosition::Right;
}

enum class Direction { Horizontal, Vertical };

/// How far from the start of its room a thing stands that leaves `spare` of the room free.
double alignedOffset(HorizontalAlign align, double spare);
double alignedOffset(VerticalAlign align, double spare);

/// What a length is before an object's scale is applied to it.
double unscaled(double length, double scale);

/// The dimension of a size along a direction, and the one across it.
double lengthAlong(Direction direction, Size size);
double lengthAcross(Direction direction, Size size);
Size sizeAlong(Direction direction, double along, double across);
/// The smallest size that holds either.
Size largerOf(Size first, Size second);
Size sizeOf(const Rectangle& rectangle);

} // namespace platform
