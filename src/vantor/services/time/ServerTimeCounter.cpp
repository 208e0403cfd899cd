/*
 * Counts whole periods of server time and advances its own start by the periods it has announced.
 */
#include "vantor/services/time/ServerTimeCounter.h"

namespace vantor {

ServerTimeCounter::ServerTimeCounter(double lastDispatchServerTimeUTC, std::string eventType, double duration,
                                     EventDispatcher* dispatcher)
    : _periodStart(lastDispatchServerTimeUTC), _eventType(std::move(eventType)), _duration(duration),
      _dispatcher(dispatcher) {}

bool ServerTimeCounter::checkTime(double serverTimeUTC) {
    _elapsed = serverTimeUTC - _periodStart;
    // A late check covers several periods at once: with a duration of 86400 and 200000 seconds
    // elapsed, steps is 2, the start moves on by 172800 and 27200 seconds stay counted.
    const int32_t steps = _elapsed > 0 && _duration > 0 ? toInt32(_elapsed / _duration) : 0;
    if (steps < 1) {
        return false;
    }
    _periodStart += steps * _duration;
    _elapsed = serverTimeUTC - _periodStart;
    serverTimeUTCOnDispatch = serverTimeUTC;
    stepsOnDispatch = steps;
    if (_dispatcher) {
        _dispatcher->dispatchEventWith(_eventType, false, this);
    }
    return true;
}

} // namespace vantor
