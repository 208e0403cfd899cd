/*
 * Counts seconds up or down by a timer's frame duration and renders them as text. Each update goes
 * through `computeValue`, which moves the value, reports completed steps and finally stops the
 * counter at its end. The text builders are independent of that: they return functions that read
 * any numeric property when called, and the clock-like ones split its value with `ClockFace`.
 */
#include "vantor/game/properties/CounterProperty.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {
namespace {

/// What is left of a count-down below this is binary error.
constexpr double SMALLEST_COUNT = 0.000001;

// 1 hour, 2 minutes and 3 seconds give 3723. The sum is unsigned and wraps at 32 bits, then is
// read as signed, so 4294967295 seconds give -1.
double secondsIn(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds) {
    return static_cast<std::int32_t>(hours * 3600 + minutes * 60 + seconds);
}

} // namespace

/// A duration within one day, split into the fields of a clock.
struct CounterProperty::ClockFace {
    ClockFace(double duration, std::string_view fill) : fill(fill) {
        constexpr double MILLISECONDS_A_DAY = 86'400'000;
        // Working in whole milliseconds keeps the fields consistent: 725.5 seconds become 725500,
        // hence 725 seconds and 500 milliseconds. Whole days drop out, so 90000 seconds show as
        // one hour.
        const int total = toInt32(std::fmod(snapToWhole(duration * 1000), MILLISECONDS_A_DAY));
        milliseconds = total % 1000;
        totalSeconds = total / 1000;
    }

    std::string field(int number, std::size_t width = 2) const {
        if (fill.empty()) {
            return std::to_string(number);
        }
        // Zero starts as empty text, so the whole field consists of padding: "00" with "0", but
        // two blanks with a blank. A number wider than the field is not cut, so 725 stays "725".
        std::string text = number == 0 ? "" : std::to_string(number);
        for (std::size_t length = text.size(); length < width; ++length) {
            text.insert(0, fill);
        }
        return text;
    }

    std::string seconds() const { return field(totalSeconds % 60); }
    // With padding, 57 milliseconds become 5 hundredths and read "05"; without it they read "57".
    std::string fraction() const { return field(fill.empty() ? milliseconds : milliseconds / 10); }
    // The minutes are not reduced to an hour: 3725 seconds read "62:05", where `hoursToSeconds`
    // gives "01:02:05".
    std::string minutesAndSeconds(const std::string& separator) const {
        return field(totalSeconds / 60) + separator + seconds();
    }
    std::string hoursToSeconds(const std::string& separator) const {
        return field(totalSeconds / 3600) + separator + field(totalSeconds / 60 % 60) + separator + seconds();
    }

    std::string_view fill;
    int totalSeconds;
    int milliseconds;
};

ToStringFunc CounterProperty::buildToStringInSecondsFunc(const INumericProperty* property, double second) {
    // The quotient is snapped before it is rounded up, so that binary error just above a whole
    // number does not add a unit. In minutes, 60 seconds give 1 and 61 give 2.
    return tied(property, [=] { return numberToText(std::ceil(snapToWhole(property->value() / second))); });
}

ToStringFunc CounterProperty::buildToStringInMinutesFunc(const INumericProperty* property) {
    return buildToStringInSecondsFunc(property, 60);
}

ToStringFunc CounterProperty::buildToStringInHourssFunc(const INumericProperty* property) {
    return buildToStringInSecondsFunc(property, 3600);
}

ToStringFunc CounterProperty::buildToStringInHMSFunc(const INumericProperty* property, std::string autoFill,
                                                     std::string seperatedBy) {
    return tied(property, [=] {
        return ClockFace(std::ceil(snapToWhole(property->value())), autoFill).hoursToSeconds(seperatedBy);
    });
}

ToStringFunc CounterProperty::buildToStringInHMSMFunc(const INumericProperty* property, std::string autoFill,
                                                      std::string seperatedBy) {
    return tied(property, [=] {
        const ClockFace face(property->value(), autoFill);
        return face.hoursToSeconds(seperatedBy) + seperatedBy + face.field(face.milliseconds, 4);
    });
}

ToStringFunc CounterProperty::buildToStringInMSMFunc(const INumericProperty* property, std::string autoFill,
                                                     std::string seperatedBy) {
    return tied(property, [=] {
        const ClockFace face(property->value(), autoFill);
        return face.minutesAndSeconds(seperatedBy) + seperatedBy + face.fraction();
    });
}

ToStringFunc CounterProperty::buildToStringInSMFunc(const INumericProperty* property, std::string autoFill,
                                                    std::string seperatedBy) {
    return tied(property, [=] {
        const ClockFace face(property->value(), autoFill);
        return face.field(face.totalSeconds) + seperatedBy + face.fraction();
    });
}

ToStringFunc CounterProperty::buildToStringInMSFunc(const INumericProperty* property, std::string autoFill,
                                                    std::string seperatedBy) {
    return tied(property, [=] { return ClockFace(property->value(), autoFill).minutesAndSeconds(seperatedBy); });
}

ToStringFunc CounterProperty::buildToStringInSecFunc(const INumericProperty* property, std::string autoFill,
                                                     std::string seperatedBy, std::size_t digitOfMilliseconds) {
    return tied(property, [=] {
        const ClockFace face(property->value(), autoFill);
        // The fraction is cut from the right, so with one digit 5.57 seconds read "05:5"; with
        // none, the text ends in the separator.
        return face.seconds() + seperatedBy + face.fraction().substr(0, std::min<std::size_t>(digitOfMilliseconds, 4));
    });
}

// The sign of `stepSize` only chooses the direction; its magnitude is the interval between calls
// of `onStepCompletedFunc`.
CounterProperty::CounterProperty(ITimer* timer, std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds,
                                 double stepSize, double ratio, bool autoStart)
    : NumericProperty(secondsIn(hours, minutes, seconds)), ratio(ratio), isCountDown(stepSize < 0), _timer(timer),
      _isStarted(autoStart), _stepSize(std::abs(stepSize)) {
    // The starting value also becomes the maximum, which is where a count up ends.
    setSubvalues(0, _value, _value);
    BaseProperty::setToStringFunc(buildToStringInSecondsFunc(this));
}

// Without a reset, counting resumes from the present value and the partly counted step.
void CounterProperty::start(bool withReset) {
    _isStarted = true;
    if (withReset) {
        reset();
    }
}

void CounterProperty::setCounter(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds, bool isDefault) {
    setValue(secondsIn(hours, minutes, seconds));
    if (isDefault) {
        setDefaultCounter(hours, minutes, seconds);
    }
}

// The present value stays as it is; the new default reaches the value and the bounds at the next
// `reset`.
void CounterProperty::setDefaultCounter(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds) {
    setDefaultValue(secondsIn(hours, minutes, seconds));
}

void CounterProperty::reset(std::string_view type) {
    NumericProperty::reset(type);
    setSubvalues(0, defaultValue(), defaultValue());
    // Time left over from before the reset must not shorten the first step after it.
    _cumulatedStepSize = 0;
}

bool CounterProperty::destroy(bool validateDispose) {
    // Emptying the callbacks releases whatever they captured.
    onStepCompletedFunc = nullptr;
    onCountDownCompletedFunc = nullptr;
    return NumericProperty::destroy(validateDispose);
}

void CounterProperty::computeValue() {
    if (!_isStarted) {
        return;
    }
    const double seconds = _timer->frameDuration() * ratio;
    // A count-down takes at most what is left, so with 0.3 seconds remaining a frame of 0.5 lands
    // on zero and not below it.
    setValue(isCountDown ? _value - std::min(_value, seconds) : _value + seconds);
    if (_value < SMALLEST_COUNT) {
        setValue(0);
    }
    // Steps come before the end check, so a step completed in the last frame is reported before
    // the end is. Time is gathered for steps only while a callback is set.
    if (onStepCompletedFunc) {
        countStep(seconds);
    }
    if (isCountDown ? _value < SMALLEST_COUNT : _value >= maximum()) {
        // Pausing comes before the callback, so that a callback which calls `start` leaves the
        // counter running.
        pause();
        callIfSet(onCountDownCompletedFunc);
    }
}

// At most one step is reported per update and only the remainder is kept: with a step of 1, a
// frame of 2.5 seconds gives one call and carries 0.5.
void CounterProperty::countStep(double seconds) {
    _cumulatedStepSize += seconds;
    if (_cumulatedStepSize >= _stepSize) {
        callIfSet(onStepCompletedFunc);
        _cumulatedStepSize = std::fmod(_cumulatedStepSize, _stepSize);
    }
}

} // namespace vantor
