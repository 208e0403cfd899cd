/*
 * Keeps a number between its minimum and a ceiling, and turns such numbers into label text. A
 * setter that changes something ends in `validateValue`, which corrects the ceiling and the value;
 * a changed bound also marks the property changed. The text builders hold a bare pointer and read
 * the property at each call, so a label shows the numbers of that moment.
 */
#include "vantor/game/properties/NumericProperty.h"

#include <algorithm>

namespace vantor {
namespace {

double multiplierFor(int decimalPlace) {
    const auto& common = NumericProperty::COMMON_MULTIPLIER;
    const auto index = static_cast<std::size_t>(decimalPlace);
    return index < common.size() ? common[index] : std::pow(10, decimalPlace);
}

std::string groupedInThrees(std::string number) {
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid: "-1234567" gets commas at 5
    // and 2 and becomes "-1,234,567", while "-123" gets none.
    for (int at = static_cast<int>(number.size()) - 3; at > firstDigit; at -= 3) {
        number.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return number;
}

} // namespace

double NumericProperty::roundToDecimal(double value, int decimalPlace) {
    const double multiplier = multiplierFor(decimalPlace);
    return toInt32(value * multiplier) / multiplier;
}

double NumericProperty::snapToWhole(double value) {
    const double whole = std::round(value);
    return std::abs(value - whole) < 1e-7 ? whole : value;
}

std::string NumericProperty::decimalText(double value, int decimalPlace) {
    const double multiplier = multiplierFor(decimalPlace);
    // The snap comes between scaling and cutting: 0.29 * 100 is 28.999999999999996, which would
    // otherwise be cut to 28 and shown as 0.28.
    return numberToText(toInt32(snapToWhole(value * multiplier)) / multiplier);
}

ToStringFunc NumericProperty::buildRoundUpToStringFunc(const INumericProperty* property, int decimalPlace) {
    return tied(property, [=] { return decimalText(property->value(), decimalPlace); });
}

ToStringFunc NumericProperty::buildDetailValuesToStringFunc(const INumericProperty* property, int decimalPlace,
                                                            std::string separator) {
    return tied(property, [=] {
        return decimalText(property->value(), decimalPlace) + separator +
               decimalText(property->maximum(), decimalPlace);
    });
}

ToStringFunc NumericProperty::buildPercentageToStringFunc(const INumericProperty* property, int decimalPlace,
                                                          std::string suffix) {
    return tied(property,
                [=] { return decimalText(property->offset() / property->rangeMax() * 100, decimalPlace) + suffix; });
}

ToStringFunc NumericProperty::buildSeperatorToStringFunc(const INumericProperty* property) {
    return tied(property, [=] { return groupedInThrees(decimalText(property->value(), 0)); });
}

void NumericProperty::setValue(double value) {
    ValueProperty::setValue(value);
    validateValue();
}

void NumericProperty::setMinimum(double minimum) {
    if (minimum != _min) {
        _min = minimum < _max ? minimum : _max;
        onBoundChanged();
    }
}

void NumericProperty::setMaximum(double maximum) {
    const double candidate = maximum > _min ? maximum : _min;
    if (candidate == _max) {
        return;
    }
    _max = candidate;
    if (_autoCeiling) {
        setCeiling(_max);
    }
    onBoundChanged();
}

void NumericProperty::setCeiling(double ceiling) {
    if (ceiling != _ceiling) {
        _ceiling = ceiling;
        onBoundChanged();
    }
}

NumericProperty* NumericProperty::setSubvalues(double min, double ceiling, double max) {
    if (min > ceiling || min > max || ceiling > max) {
        throw Error();
    }
    // A range wholly above the old one needs its maximum first. From 0..100 to 200..300,
    // `setMinimum(200)` would be cut to 100; on the way back, `setMaximum(100)` would be held at
    // 200.
    if (min > _max) {
        setMaximum(max);
        setMinimum(min);
    } else {
        setMinimum(min);
        setMaximum(max);
    }
    // Comes last, as `setMaximum` may have moved the ceiling to the maximum.
    setCeiling(ceiling);
    return this;
}

void NumericProperty::validateValue() {
    // The ceiling is settled first because the value is held below it. A NaN fails the `<` and so
    // takes the upper bound.
    _ceiling = std::max(_min, _ceiling < _max ? _ceiling : _max);
    _value = std::max(_min, _value < _ceiling ? _value : _ceiling);
}

void NumericProperty::onBoundChanged() {
    validateValue();
    setChanged(true);
}

bool NumericProperty::update() {
    ValueProperty::update();
    // Follows the base update, so that the binders see the step's value before it is cleared. The
    // 0 is still held within the bounds.
    if (isAutoClean) {
        setValue(0);
    }
    return true;
}

} // namespace vantor
