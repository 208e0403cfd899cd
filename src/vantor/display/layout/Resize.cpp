/*
 * Does the arithmetic of insets and areas, without clamping: insets larger than the area give a
 * negative size.
 */
#include "vantor/display/layout/Resize.h"

namespace vantor {

Resize Resize::keeping(const Rectangle& area, double hStart, double hEnd, double vStart, double vEnd) {
    // Keeping 0.25 to 0.75 of a width of 200 gives insets of 50 on the left and 50 on the right.
    return {area.width * hStart, area.height * vStart, area.width * (1 - hEnd), area.height * (1 - vEnd)};
}

Rectangle Resize::shrink(const Rectangle& area) const {
    return {area.x + left, area.y + top, area.width - left - right, area.height - top - bottom};
}

Rectangle Resize::applyTo(const Rectangle& area) const {
    if (!isGiven) {
        return area;
    }
    // The cut comes after the insets: x 1.6 with a left inset of 0.6 gives 2, not 1.
    return truncated(shrink({orElse(area.x, 0), orElse(area.y, 0), orElse(area.width, 0), orElse(area.height, 0)}));
}

Rectangle truncated(const Rectangle& area) {
    const auto whole = [](double value) -> double { return toInt32(value); };
    return {whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
}

Rectangle unionOf(const Rectangle& first, const Rectangle& second) {
    if (first.isEmpty()) {
        return second;
    }
    return second.isEmpty() ? first : first.united(second);
}

} // namespace vantor
