/*
 * Moves a value towards a number read from another property, by one change in each update.
 * `computeValue` asks the replaceable `calculateDelayValue` for the change and passes the result
 * to the virtual `moveTo`, so subclasses can alter either the size of a step or what arriving at a
 * value does.
 */
#include "vantor/game/properties/DelayNumericProperty.h"

#include <algorithm>

namespace vantor {
namespace {

// The bounds are read here once; later changes to those of the target do not reach the follower.
Ref<DelayNumericProperty> followWithinBounds(INumericProperty* target, std::string_view name, double up, double down) {
    auto follower = make<DelayNumericProperty>(target, name, up, down);
    follower->setSubvalues(target->minimum(), target->ceiling(), target->maximum());
    return follower;
}

} // namespace

Ref<DelayNumericProperty> DelayNumericProperty::createStepUpDelayNumeric(INumericProperty* target,
                                                                         std::string_view targetPropertyName,
                                                                         double stepUp) {
    return followWithinBounds(target, targetPropertyName, stepUp, UNBOUNDED);
}

Ref<DelayNumericProperty> DelayNumericProperty::createStepDownDelayNumeric(INumericProperty* target,
                                                                           std::string_view targetPropertyName,
                                                                           double stepDown) {
    return followWithinBounds(target, targetPropertyName, UNBOUNDED, stepDown);
}

Ref<DelayNumericProperty> DelayNumericProperty::createNormalDelayNumeric(INumericProperty* target,
                                                                         std::string_view targetPropertyName,
                                                                         double step) {
    return followWithinBounds(target, targetPropertyName, step, step);
}

// Only the magnitudes of the steps count, as their signs are set here. The default function calls
// a virtual method, so a subclass's override is used without assigning a new function.
DelayNumericProperty::DelayNumericProperty(INumericProperty* target, std::string_view targetPropertyName,
                                           double stepUpPerFrame, double stepDownPerFrame)
    : calculateDelayValue(
          [this](const DelayNumericProperty* property) { return defaultCalculateDelayValue(property); }),
      _target(target), _followed(memberNamed(targetPropertyName)), _stepUp(std::abs(stepUpPerFrame)),
      _stepDown(-std::abs(stepDownPerFrame)) {}

double DelayNumericProperty::targetValue() const {
    return (_target.get()->*_followed)();
}

double DelayNumericProperty::defaultCalculateDelayValue(const DelayNumericProperty* property) const {
    // With both steps at 1, a value of 3 and a target of 10 give +1; a target of 2.6 gives -0.4,
    // so the follower lands exactly.
    return std::clamp(property->targetValue() - property->value(), _stepDown, _stepUp);
}

void DelayNumericProperty::init() {
    if (!isInited()) {
        NumericProperty::init();
        // Written directly and not through `setValue`, so this start does not set the changed
        // mark.
        _value = targetValue();
    }
}

void DelayNumericProperty::computeValue() {
    if (_value != targetValue()) {
        moveTo(_value + calculateDelayValue(this));
    }
}

} // namespace vantor
