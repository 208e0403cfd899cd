#pragma once

#include "vantor/Prelude.h"

namespace vantor {

/// Values by property name. Each is a number, or a text such as "+=10" or "-=2.5" that counts from the present value.
using TweenVars = Value::Map;

/// One side of an animation as data: property values, and the easing on the way to them.
struct TweenInfo {
    static constexpr const char* DEFAULT_TRANSITION = "easeOut";

    /// The same thing; the name tells the reader which side the values are for.
    static TweenInfo from(TweenVars fromVars, std::string transitionType = DEFAULT_TRANSITION);
    static TweenInfo to(TweenVars toVars, std::string transitionType = DEFAULT_TRANSITION);
    /// From two parallel lists; of a name given twice, the first counts.
    static TweenInfo info(const std::vector<std::string>& propertyNames, const Value::Array& propertyValues,
                          std::string transitionType = DEFAULT_TRANSITION);

    /// `outputVars`, filled up with the values that it lacks. An empty `transitionType` stands for this one's.
    TweenInfo clone(TweenVars outputVars = {}, const std::string& transitionType = {}) const;

    TweenVars vars = {};
    std::string transitionType = DEFAULT_TRANSITION;
};

} // namespace vantor
