#pragma once

#include "vantor/game/properties/NumericProperty.h"

namespace vantor {

/// Follows a number of another property by bounded steps, so that a label or bar glides where the number jumps.
class DelayNumericProperty : public NumericProperty {
public:
    // These three also copy the target's bounds, once.

    /// Rises by steps and falls at once.
    static Ref<DelayNumericProperty> createStepUpDelayNumeric(INumericProperty* target,
                                                              std::string_view targetPropertyName = "value",
                                                              double stepUp = 1);
    /// Falls by steps and rises at once.
    static Ref<DelayNumericProperty> createStepDownDelayNumeric(INumericProperty* target,
                                                                std::string_view targetPropertyName = "value",
                                                                double stepDown = 1);
    static Ref<DelayNumericProperty>
    createNormalDelayNumeric(INumericProperty* target, std::string_view targetPropertyName = "value", double step = 1);

    explicit DelayNumericProperty(INumericProperty* target, std::string_view targetPropertyName = "value",
                                  double stepUpPerFrame = 1, double stepDownPerFrame = 1);

    /// The number that is followed.
    double targetValue() const;
    virtual double defaultCalculateDelayValue(const DelayNumericProperty* property) const;

    /// The follower starts where its target stands.
    void init() override;

    /// Gives the change of one update.
    std::function<double(const DelayNumericProperty*)> calculateDelayValue;

protected:
    void computeValue() override;
    virtual void moveTo(double next) { setValue(next); }

    Ref<INumericProperty> _target;

private:
    Member _followed;
    double _stepUp;
    double _stepDown;
};

} // namespace vantor
