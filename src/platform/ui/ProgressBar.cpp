/*
 * Swaps between two fill skins by enabled state and stretches the current one by ratio(), from its
 * least size to the whole content area.
 */
#include "platform/ui/ProgressBar.h"

namespace platform {

void ProgressBar::setFillSkins(DisplayObject* fill, DisplayObject* disabledFill) {
    _fill = fill;
    _disabledFill = disabledFill;
    _leastFillSize = validatedSize(fill);
    invalidate();
}

void ProgressBar::commit() {
    RangeControl::commit();
    replaceChild(_currentFill, !isEnabled() && _disabledFill ? _disabledFill : _fill);
}

void ProgressBar::layout() {
    RangeControl::layout();
    if (_currentFill) {
        const Rectangle area = contentArea();
        // With a least length of 20 in an area of 120, a ratio of 0.5 gives 70.
        const double length =
            std::lerp(lengthAlong(_direction, _leastFillSize), lengthAlong(_direction, sizeOf(area)), ratio());
        const Size size = sizeAlong(_direction, length, lengthAcross(_direction, sizeOf(area)));
        // Anchored at the bottom, so a vertical fill grows upwards.
        fillArea(_currentFill, {area.x, area.bottom() - size.height, size.width, size.height});
    }
}

} // namespace platform
