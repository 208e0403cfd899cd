#include "platform/core/IntervalTimer.h"

#include "platform/core/Runtime.h"

namespace platform {

void IntervalTimer::start() {
    if (!std::exchange(_isRunning, true)) {
        _lastTick = Runtime::current().getTimer();
        Runtime::current().addEventListener(Runtime::POLL, this, &IntervalTimer::poll);
    }
}

void IntervalTimer::stop() {
    _isRunning = false;
    Runtime::current().removeEventListener(Runtime::POLL, this, &IntervalTimer::poll);
}

void IntervalTimer::reset() {
    stop();
    _count = 0;
}

void IntervalTimer::poll() {
    const double now = Runtime::current().getTimer();
    if (now - _lastTick < delay) {
        return;
    }
    // A tick that is a little late keeps the beat; ticks that were missed altogether are not made up for.
    _lastTick = now - _lastTick < 2 * delay ? _lastTick + delay : now;
    const bool isLast = ++_count >= repeatCount && repeatCount > 0;
    if (isLast) {
        stop();
    }
    dispatchEventWith(TIMER);
    if (isLast) {
        dispatchEventWith(TIMER_COMPLETE);
    }
}

} // namespace platform
