#pragma once

#include "vantor/Prelude.h"

namespace vantor {

/// Insets for the four edges of an area: positive ones shrink it, negative ones grow it. `{}` stands for none.
struct Resize {
    Resize() = default;
    Resize(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom), isGiven(true) {}
    /// Reads x, y, width and height as left, top, right and bottom.
    Resize(const Rectangle& insets) : Resize(insets.x, insets.y, insets.width, insets.height) {}

    /// The insets that keep the given fractions of an area's width and height.
    static Resize keeping(const Rectangle& area, double hStart, double hEnd, double vStart, double vEnd);

    /// The inset area, to the fraction.
    Rectangle shrink(const Rectangle& area) const;
    /// The inset area, cut to whole units even by insets of 0, which keeps texts and skins sharp. Only when no insets
    /// are given does the area keep its fractions.
    Rectangle applyTo(const Rectangle& area) const;

    bool operator==(const Resize&) const = default;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool isGiven = false;
};

/// Each of the four values cut toward zero.
Rectangle truncated(const Rectangle& area);

/// The box around both areas, in which an empty one takes no part.
Rectangle unionOf(const Rectangle& first, const Rectangle& second);

} // namespace vantor
