#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {

/// Ticks between frames on the runtime's clock, also while the app is in the background. It stops with its owner.
class IntervalTimer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    /// After the last tick of a timer with a repeat count.
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    /// A repeat count of 0 ticks for ever.
    explicit IntervalTimer(double delayMilliseconds, int repeatCount = 0)
        : delay(delayMilliseconds), repeatCount(repeatCount) {}

    void start();
    void stop();
    /// Stops, and counts from 0 again.
    void reset();
    bool running() const { return _isRunning; }
    int currentCount() const { return _count; }

    double delay;
    int repeatCount;

private:
    void poll();

    double _lastTick = 0;
    int _count = 0;
    bool _isRunning = false;
};

} // namespace platform
