/*
 * Converts between milliseconds since 1970 and calendar fields. breakDown and toCalendar lead to
 * the fields and fromCalendar leads back; the C function that a public method passes in decides
 * between UTC and the device's zone.
 */
#include "platform/core/Date.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

/// Stored dates can hold any number; this keeps them where the calendar functions work.
double boundedTime(const Date& date) {
    constexpr double limit = 8.64e15;
    return std::clamp(orElse(date.time, 0), -limit, limit);
}

std::tm breakDown(const Date& date, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounds down so that moments before 1970 work: -1 becomes second -1, and toCalendar adds 999
    // milliseconds.
    const auto seconds = static_cast<std::time_t>(std::floor(boundedTime(date) / 1000));
    std::tm fields{};
    // localtime_r, unlike localtime, need not read the time zone settings itself.
    tzset();
    convert(&seconds, &fields);
    return fields;
}

CalendarTime toCalendar(const Date& date, const std::tm& fields) {
    const double time = boundedTime(date);
    return {fields.tm_year + 1900,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec,
            toInt32(time - std::floor(time / 1000) * 1000),
            fields.tm_wday};
}

Date fromCalendar(const CalendarTime& calendar, std::time_t (*convert)(std::tm*)) {
    // The weekday is ignored. A negative tm_isdst lets mktime find out whether summer time
    // applies.
    std::tm fields{.tm_sec = calendar.seconds,
                   .tm_min = calendar.minutes,
                   .tm_hour = calendar.hours,
                   .tm_mday = calendar.day,
                   .tm_mon = calendar.month - 1,
                   .tm_year = calendar.year - 1900,
                   .tm_isdst = -1};
    // Milliseconds are added last, so values outside 0 to 999 carry over too.
    return {static_cast<double>(convert(&fields)) * 1000 + calendar.milliseconds};
}

} // namespace

Date Date::now() {
    return Runtime::current().clock().date();
}

Date Date::fromUtc(const CalendarTime& calendar) {
    return fromCalendar(calendar, timegm);
}

Date Date::fromLocal(const CalendarTime& calendar) {
    return fromCalendar(calendar, std::mktime);
}

CalendarTime Date::utc() const {
    return toCalendar(*this, breakDown(*this, gmtime_r));
}

CalendarTime Date::local() const {
    return toCalendar(*this, breakDown(*this, localtime_r));
}

int Date::timezoneOffset() const {
    // tm_gmtoff counts seconds east of UTC, hence the minus: 7200 gives -120.
    return static_cast<int>(-breakDown(*this, localtime_r).tm_gmtoff / 60);
}

} // namespace platform
