#include "vantor/util/Range.h"

#include <algorithm>
#include <cmath>

namespace vantor {

Range::Range(double value, double minimum, double maximum) {
    assign(value, minimum, maximum);
}

void Range::assign(double value, double minimum, double maximum) {
    setMaximum(orElse(maximum, value));
    if (!std::isnan(minimum)) {
        setMinimum(minimum);
    }
    setValue(value);
}

void Range::setValue(double value) {
    const double clamped = std::min(std::max(_minimum, value), _maximum);
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    if (onChangeValueFunc) {
        onChangeValueFunc();
    }
}

double Range::ratio() const {
    return (value() - _minimum) / (_maximum - _minimum);
}

void Range::setRatio(double ratio) {
    setValue(ratio * (_maximum - _minimum) + _minimum);
}

Scale::Scale(double value, double minimum, double maximum, double measurementUnit)
    : _measurementUnit(orElse(measurementUnit, 1)) {
    assign(value, minimum, maximum);
}

int32_t Scale::step() const {
    return toInt32(storedValue() / _measurementUnit);
}

void Scale::setStep(int32_t step) {
    setValue(step * _measurementUnit);
}

double Scale::snap(double number) const {
    return toInt32(number / _measurementUnit) * _measurementUnit;
}

} // namespace vantor
