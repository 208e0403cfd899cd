#pragma once

#include "vantor/Prelude.h"

namespace vantor {

/// Counts whole periods of server time, and announces them with an event whose data is the counter. Times are seconds.
class ServerTimeCounter : public virtual Object {
public:
    ServerTimeCounter(double lastDispatchServerTimeUTC, std::string eventType, double duration,
                      EventDispatcher* dispatcher);

    /// Dispatches and answers true when a period has passed. Each period is announced once.
    bool checkTime(double serverTimeUTC);

    /// From the latest check to the end of the period.
    double remainingElapseTimeUTC() const { return _duration - _elapsed; }

    double serverTimeUTCOnDispatch = 0;
    /// How many periods the latest dispatch covered.
    int32_t stepsOnDispatch = 0;

private:
    double _periodStart;
    std::string _eventType;
    double _duration;
    Weak<EventDispatcher> _dispatcher;
    double _elapsed = 0;
};

} // namespace vantor
