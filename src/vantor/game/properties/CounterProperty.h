#pragma once

#include "vantor/game/properties/NumericProperty.h"
#include "vantor/game/timers/ITimer.h"

namespace vantor {

/// Seconds that count up or down with the steps of a timer, with clock-like text forms.
class CounterProperty : public NumericProperty {
public:
    /// The value in units of `second` seconds, rounded up. This is a counter's default text.
    static ToStringFunc buildToStringInSecondsFunc(const INumericProperty* property, double second = 1);
    static ToStringFunc buildToStringInMinutesFunc(const INumericProperty* property);
    static ToStringFunc buildToStringInHourssFunc(const INumericProperty* property);

    // The clock forms are named after their fields. `autoFill` pads a field to its width; without it, fields are plain
    // numbers and the last one gives milliseconds where it gave hundredths.

    /// "00:12:06", rounded up to whole seconds.
    static ToStringFunc buildToStringInHMSFunc(const INumericProperty* property, std::string autoFill = "0",
                                               std::string seperatedBy = ":");
    /// "00:12:05:0500"
    static ToStringFunc buildToStringInHMSMFunc(const INumericProperty* property, std::string autoFill = "0",
                                                std::string seperatedBy = ":");
    /// "12:05:50"
    static ToStringFunc buildToStringInMSMFunc(const INumericProperty* property, std::string autoFill = "0",
                                               std::string seperatedBy = ":");
    /// "725:50"
    static ToStringFunc buildToStringInSMFunc(const INumericProperty* property, std::string autoFill = "0",
                                              std::string seperatedBy = ":");
    /// "12:05"
    static ToStringFunc buildToStringInMSFunc(const INumericProperty* property, std::string autoFill = "0",
                                              std::string seperatedBy = ":");
    /// "05:50", the seconds within the minute; the last field keeps at most `digitOfMilliseconds` characters.
    static ToStringFunc buildToStringInSecFunc(const INumericProperty* property, std::string autoFill = "0",
                                               std::string seperatedBy = ":", std::size_t digitOfMilliseconds = 4);

    /// A negative `stepSize` counts down.
    explicit CounterProperty(ITimer* timer, std::uint32_t hours = 0, std::uint32_t minutes = 0,
                             std::uint32_t seconds = 0, double stepSize = 1, double ratio = 1, bool autoStart = true);

    bool isStarted() const { return _isStarted; }
    void start(bool withReset = false);
    void pause() { _isStarted = false; }
    void setCounter(std::uint32_t hours = 0, std::uint32_t minutes = 0, std::uint32_t seconds = 0,
                    bool isDefault = false);
    void setDefaultCounter(std::uint32_t hours = 0, std::uint32_t minutes = 0, std::uint32_t seconds = 0);

    /// The default becomes the value, the ceiling and the maximum; counting stays on or off.
    void reset(std::string_view type = {}) override;
    bool destroy(bool validateDispose = false) override;

    /// Seconds counted for each second of steps.
    double ratio;
    bool isCountDown;
    /// Called each time a step size has been counted.
    std::function<void()> onStepCompletedFunc;
    /// Called when counting ends, in either direction.
    std::function<void()> onCountDownCompletedFunc;

protected:
    void computeValue() override;

private:
    struct ClockFace;

    void countStep(double seconds);

    Ref<ITimer> _timer;
    bool _isStarted;
    double _stepSize;
    double _cumulatedStepSize = 0;
};

} // namespace vantor
