/*
 * Pairs tween variables with a transition name; from and to build the same thing, so the direction
 * lies with the caller.
 */
#include "vantor/display/animation/TweenInfo.h"

namespace vantor {

TweenInfo TweenInfo::from(TweenVars fromVars, std::string transitionType) {
    return {std::move(fromVars), std::move(transitionType)};
}

TweenInfo TweenInfo::to(TweenVars toVars, std::string transitionType) {
    return {std::move(toVars), std::move(transitionType)};
}

TweenInfo TweenInfo::info(const std::vector<std::string>& propertyNames, const Value::Array& propertyValues,
                          std::string transitionType) {
    TweenVars vars;
    // For a repeated name the first value stays. Too few values make `at` throw, and surplus ones
    // are ignored.
    for (std::size_t i = 0; i < propertyNames.size(); ++i) {
        vars.try_emplace(propertyNames[i], propertyValues.at(i));
    }
    return {std::move(vars), std::move(transitionType)};
}

TweenInfo TweenInfo::clone(TweenVars outputVars, const std::string& transitionType) const {
    // insert skips names already present, so the caller's entries win: {x: 5} over a stored {x: 1,
    // y: 2} gives {x: 5, y: 2}.
    outputVars.insert(vars.begin(), vars.end());
    return {std::move(outputVars), transitionType.empty() ? this->transitionType : transitionType};
}

} // namespace vantor
