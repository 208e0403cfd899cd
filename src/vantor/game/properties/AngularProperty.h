#pragma once

#include "vantor/game/properties/NumericProperty.h"

namespace vantor {

/// An angle in radians, within one turn.
class AngularProperty : public NumericProperty {
public:
    static constexpr double MAX_RADIANS = 2 * PI;

    /// `value` + `addition`, less whole turns; a negative sum stays negative.
    static double abs(double value, double addition = MAX_RADIANS) { return std::fmod(value + addition, MAX_RADIANS); }

    explicit AngularProperty(double radians = 0) : NumericProperty(radians) { setSubvalues(); }

    NumericProperty* setSubvalues(double min = 0, double ceiling = MAX_RADIANS, double max = MAX_RADIANS) {
        return NumericProperty::setSubvalues(min, ceiling, max);
    }
};

} // namespace vantor
