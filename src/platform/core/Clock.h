#pragma once

#include "platform/core/Date.h"

namespace platform {

/// Where the app's time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the app started. It never goes back.
    virtual double seconds() const = 0;
    /// The time of day, which the user can change.
    virtual Date date() const = 0;
};

/// The machine's clocks. Any thread may read it.
class SystemClock : public Clock {
public:
    SystemClock();
    double seconds() const override;
    Date date() const override;

private:
    double _start;
};

/// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    double seconds() const override { return _seconds; }
    Date date() const override { return {_startDate.time + _seconds * 1000}; }

    void advance(double seconds) { _seconds += seconds; }
    void setDate(Date date) { _startDate = {date.time - _seconds * 1000}; }

private:
    double _seconds = 0;
    Date _startDate = Date::fromLocal({.year = 2026, .month = 6, .day = 15, .hours = 12});
};

} // namespace platform
