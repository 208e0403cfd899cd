/*
 * Measures elapsed seconds on the steady clock, from the SystemClock's construction, and reads the
 * date from the system clock, so changing the time of day leaves seconds() alone.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : _start(steadySeconds()) {}

double SystemClock::seconds() const {
    return steadySeconds() - _start;
}

Date SystemClock::date() const {
    using namespace std::chrono;
    return {static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count())};
}

} // namespace platform
