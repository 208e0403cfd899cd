/*
 * Turns any requested number into an allowed one and announces real changes only.
 */
#include "platform/ui/RangeControl.h"

#include <algorithm>

namespace platform {

void RangeControl::setValue(double value) {
    if (std::isnan(value)) {
        return;
    }
    // Steps count from the minimum, but the maximum is always reachable: from 0 to 10 by 3, 8
    // becomes 9 while 10 stays.
    if (_step > 0 && value != _maximum) {
        value = _minimum + std::round((value - _minimum) / _step) * _step;
    }
    if (change(_value, std::max(std::min(value, _maximum), _minimum))) {
        dispatchEventWith(Event::CHANGE);
    }
}

double RangeControl::ratio() const {
    return _maximum > _minimum ? std::clamp((_value - _minimum) / (_maximum - _minimum), 0.0, 1.0) : 0;
}

} // namespace platform
