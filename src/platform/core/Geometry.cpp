/*
 * Computes overlaps and unions of rectangles and maps points and boxes through affine matrices.
 * Each function returns a new value and leaves its operands alone.
 */
#include "platform/core/Geometry.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rectangle common{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    // Rectangles that only touch count as apart: x from 0 to 10 against 10 to 20 gives width 0, so
    // the result is all zero.
    return common.isEmpty() ? Rectangle{} : common;
}

// An empty rectangle still counts by its position: a default one united with {5, 5, 10, 10} gives
// {0, 0, 15, 15}.
Rectangle Rectangle::united(const Rectangle& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point origin = apply(Point{rectangle.x, rectangle.y});
    // The mapped edges, without the translation. Negative parts move the box's corner: with a = -1
    // and width 10 it starts 10 left of the mapped origin.
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN spreads through each product below, even one with 0, so all six fields become NaN.
    const double factor = determinant == 0 ? NaN : 1 / determinant;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

} // namespace platform
