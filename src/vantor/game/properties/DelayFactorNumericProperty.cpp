/*
 * Replaces the bounded step of the base follower with a share of the gap, so it slows down as it
 * gets near: with a factor of 9, a gap of 90 shrinks by 10.
 */
#include "vantor/game/properties/DelayFactorNumericProperty.h"

namespace vantor {

DelayFactorNumericProperty::DelayFactorNumericProperty(INumericProperty* target, std::string_view targetPropertyName,
                                                       double delayFactor, double minPosDelayRatio,
                                                       double minNegDelayRatio)
    : DelayNumericProperty(target, targetPropertyName), _delayRatio(1 / delayFactor),
      _minPosDelayRatio(minPosDelayRatio), _minNegDelayRatio(minNegDelayRatio) {}

double DelayFactorNumericProperty::defaultCalculateDelayValue(const DelayNumericProperty* property) const {
    const double gap = property->targetValue() - property->value();
    // A share alone would never quite arrive, so a gap smaller than the minimum is closed whole.
    const bool isGradual = gap > 0 ? gap >= _minPosDelayRatio : gap <= _minNegDelayRatio;
    return isGradual ? gap * _delayRatio : gap;
}

} // namespace vantor
