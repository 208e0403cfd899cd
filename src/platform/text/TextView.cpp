/*
 * Measures a text lazily: each query passes through `ensureLayout`, which runs the subclass's
 * `layOut` only after `change` has marked the old result stale.
 */
#include "platform/text/TextView.h"

namespace platform {

void TextView::setBoxWidth(double width) {
    // Infinite widths count as not given, negative ones as 0.
    const double given = std::isfinite(width) ? std::max(width, 0.0) : NaN;
    // NaN is unequal even to itself, so without this test, setting NaN over NaN would discard a
    // good layout.
    if (!std::isnan(given) || !std::isnan(_boxWidth)) {
        change(_boxWidth, given);
    }
}

Size TextView::textSize() const {
    ensureLayout();
    return _metrics.size;
}

double TextView::baseline() const {
    ensureLayout();
    return _metrics.baseline;
}

Rectangle TextView::boundsUnder(const Matrix& matrix) const {
    const Size size = textSize();
    return matrix.apply(Rectangle{0, 0, orElse(_boxWidth, size.width), size.height});
}

void TextView::ensureLayout() const {
    if (!_isLaidOut) {
        _metrics = layOut();
        _isLaidOut = true;
    }
}

} // namespace platform
