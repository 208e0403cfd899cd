#pragma once

#include <compare>

namespace platform {

/// A moment as a calendar shows it. Months and days count from 1, weekdays from 0 for Sunday.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 4;
};

/// A moment, in milliseconds since 1970 began in UTC.
struct Date {
    double time = 0;

    /// What the device's clock says.
    static Date now();
    /// Fields out of their range carry over, so day 0 is the last of the month before.
    static Date fromUtc(const CalendarTime& calendar);
    static Date fromLocal(const CalendarTime& calendar);

    CalendarTime utc() const;
    CalendarTime local() const;
    /// Minutes by which UTC is ahead of the device's time zone at this moment: -60 in a Berlin winter.
    int timezoneOffset() const;

    auto operator<=>(const Date&) const = default;
};

} // namespace platform
