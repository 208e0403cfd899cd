#pragma once

#include "vantor/Prelude.h"

#include <functional>

namespace vantor {

/// A number that is kept between two bounds.
class Range {
public:
    /// The minimum is 0 and the maximum is `value`, unless given.
    explicit Range(double value, double minimum = NaN, double maximum = NaN);
    virtual ~Range() = default;

    /// Moving a bound leaves the value alone until it is next written.
    double minimum() const { return _minimum; }
    void setMinimum(double minimum) { _minimum = snap(minimum); }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum) { _maximum = snap(maximum); }

    double value() const { return snap(_value); }
    void setValue(double value);

    /// Where the value lies between the bounds, from 0 to 1.
    double ratio() const;
    void setRatio(double ratio);

    std::function<void()> onChangeValueFunc;

protected:
    Range() = default;

    void assign(double value, double minimum, double maximum);
    virtual double snap(double number) const { return number; }
    double storedValue() const { return _value; }

private:
    double _minimum = 0;
    double _value = 0;
    double _maximum = 0;
};

/// A range whose bounds and value read as whole multiples of a unit.
class Scale : public Range {
public:
    explicit Scale(double value, double minimum = NaN, double maximum = NaN, double measurementUnit = NaN);

    /// The value counted in whole units.
    int32_t step() const;
    void setStep(int32_t step);

    double measurementUnit() const { return _measurementUnit; }

protected:
    double snap(double number) const override;

private:
    double _measurementUnit;
};

} // namespace vantor
