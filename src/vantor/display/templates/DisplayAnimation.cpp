/*
 * Decides whether a hide may start and how long the caller waits: 0 to leave at once, NaN while
 * `_lastTween` still runs.
 */
#include "vantor/display/templates/DisplayAnimation.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace vantor {

bool DisplayAnimation::isAnimating() const {
    return _lastTween && !_lastTween->isComplete();
}

double DisplayAnimation::startHiding(DisplayObject* self) {
    if (!_hideAnimationFunc || !self->parent()) {
        return 0;
    }
    return isAnimating() ? NaN : _hideAnimationFunc(self);
}

} // namespace vantor
