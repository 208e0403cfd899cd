#pragma once

#include "platform/ui/SkinnedControl.h"

namespace platform {

/// A control that shows a number between two bounds, and dispatches "change" when the number changes.
class RangeControl : public SkinnedControl {
public:
    double value() const { return _value; }
    /// Rounded to a whole number of steps and kept within the bounds.
    void setValue(double value);
    double minimum() const { return _minimum; }
    void setMinimum(double value) { change(_minimum, value); }
    double maximum() const { return _maximum; }
    void setMaximum(double value) { change(_maximum, value); }
    /// 0 allows every value.
    double step() const { return _step; }
    void setStep(double value) { change(_step, value); }

protected:
    /// Where the value lies between the bounds, from 0 to 1.
    double ratio() const;

private:
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    double _step = 0;
};

} // namespace platform
