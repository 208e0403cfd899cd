/*
 * Stateless arithmetic on sizes and offsets. The functions that take a direction let a layout be
 * written once for rows and columns.
 */
#include "platform/ui/Placement.h"

#include <algorithm>

namespace platform {

Rectangle Insets::inside(Size box) const {
    // Insets of 10 on both sides of a width of 15 give a width of 0, not -5.
    return {left, top, std::max(box.width - horizontal(), 0.0), std::max(box.height - vertical(), 0.0)};
}

double alignedOffset(HorizontalAlign align, double spare) {
    // Left and Justify both give 0.
    return align == HorizontalAlign::Center ? spare / 2 : align == HorizontalAlign::Right ? spare : 0;
}

double alignedOffset(VerticalAlign align, double spare) {
    return align == VerticalAlign::Middle ? spare / 2 : align == VerticalAlign::Bottom ? spare : 0;
}

double unscaled(double length, double scale) {
    // The sign is dropped because a mirrored object still has a positive length: 100 at a scale of
    // -2 gives 50. A scale of 0 returns the length as it is, to avoid the division.
    return scale == 0 ? length : length / std::abs(scale);
}

double lengthAlong(Direction direction, Size size) {
    return direction == Direction::Horizontal ? size.width : size.height;
}

double lengthAcross(Direction direction, Size size) {
    return direction == Direction::Horizontal ? size.height : size.width;
}

// Undoes lengthAlong() and lengthAcross(): vertically, 5 along and 2 across make a size 2 wide and
// 5 high.
Size sizeAlong(Direction direction, double along, double across) {
    return direction == Direction::Horizontal ? Size{along, across} : Size{across, along};
}

Size largerOf(Size first, Size second) {
    return {std::max(first.width, second.width), std::max(first.height, second.height)};
}

Size sizeOf(const Rectangle& rectangle) {
    return {rectangle.width, rectangle.height};
}

} // namespace platform
