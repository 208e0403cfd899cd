#pragma once

#include "vantor/game/properties/DelayNumericProperty.h"

namespace vantor {

/// A follower that covers a fixed share of the remaining gap in each update.
class DelayFactorNumericProperty : public DelayNumericProperty {
public:
    /// The two minimums are the smallest rising and falling gaps that are still approached gradually; with NaN, a gap
    /// in that direction always closes at once.
    explicit DelayFactorNumericProperty(INumericProperty* target, std::string_view targetPropertyName = "value",
                                        double delayFactor = 9, double minPosDelayRatio = 0.001,
                                        double minNegDelayRatio = -0.001);

    double defaultCalculateDelayValue(const DelayNumericProperty* property) const override;

private:
    double _delayRatio;
    double _minPosDelayRatio;
    double _minNegDelayRatio;
};

} // namespace vantor
