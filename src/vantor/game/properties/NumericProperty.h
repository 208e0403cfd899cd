#pragma once

#include "vantor/game/properties/BaseProperty.h"

#include <array>

namespace vantor {

/// An observable number within bounds, with the usual text forms for labels.
class NumericProperty : public ValueProperty<double>, public virtual INumericProperty {
public:
    /// The bound of a property that has none of its own.
    static constexpr double UNBOUNDED = std::numeric_limits<double>::max();
    static constexpr std::array<double, 4> COMMON_MULTIPLIER = {1, 10, 100, 1000};

    /// Cuts toward zero; it never rounds.
    static double roundToDecimal(double value, int decimalPlace = 0);

    /// "12"
    static ToStringFunc buildRoundUpToStringFunc(const INumericProperty* property, int decimalPlace = 0);
    /// "12 / 25"
    static ToStringFunc buildDetailValuesToStringFunc(const INumericProperty* property, int decimalPlace = 0,
                                                      std::string separator = " / ");
    /// "48%", of the range from minimum to maximum.
    static ToStringFunc buildPercentageToStringFunc(const INumericProperty* property, int decimalPlace = 0,
                                                    std::string suffix = "%");
    /// "1,200"
    static ToStringFunc buildSeperatorToStringFunc(const INumericProperty* property);

    explicit NumericProperty(double value = 0) : ValueProperty(value) {}

    /// NaN becomes the ceiling.
    void setValue(double value) override;
    bool autoCeiling() const override { return _autoCeiling; }
    void setAutoCeiling(bool autoCeiling) override { _autoCeiling = autoCeiling; }
    double minimum() const override { return _min; }
    void setMinimum(double minimum) override;
    double maximum() const override { return _max; }
    void setMaximum(double maximum) override;
    double ceiling() const override { return _ceiling; }
    void setCeiling(double ceiling) override;
    /// Throws when the three are out of order.
    NumericProperty* setSubvalues(double min = 0, double ceiling = 100, double max = 100);
    void validateValue() override;

    bool update() override;

    /// The value falls back to 0 after every update.
    bool isAutoClean = false;

protected:
    /// Takes binary error off a number that is about to be cut for a text: 28.999999999999996 means 29.
    static double snapToWhole(double value);

private:
    static std::string decimalText(double value, int decimalPlace);
    void onBoundChanged();

    bool _autoCeiling = true;
    double _min = -UNBOUNDED;
    double _max = UNBOUNDED;
    double _ceiling = UNBOUNDED;
};

} // namespace vantor
