/*
 * Turns the main juggler's time into whole steps and carries the remainder into the next update.
 */
#include "vantor/game/timers/Timer.h"

#include "platform/display/Engine.h"

#include <algorithm>

namespace vantor {

Timer::Timer(double frameDuration, int maxElapseTimeInFrame)
    : _frameDuration(frameDuration), _maxElapseTime(maxElapseTimeInFrame > 0 ? 1.0 / maxElapseTimeInFrame : Infinity) {}

double Timer::now() const {
    return mainJuggler()->elapsedTime();
}

void Timer::resume() {
    _lastTime = _currentTime = now();
}

void Timer::reset(std::string_view type) {
    LeafCycle::reset(type);
    _currentTime = now();
    _pendingTime = 0;
    _elapseFrames = 0;
    _totalElapseFrames = -1;
}

bool Timer::update() {
    _lastTime = std::exchange(_currentTime, now());
    double passed = _currentTime - _lastTime;
    if (_totalElapseFrames == -1 && passed < 1) {
        _lastTime -= 1;
        passed += 1;
        _totalElapseFrames = 0;
    }
    // The cap comes before the scale, so at scale 2 the default cap of 1/15 s credits up to 2/15
    // s.
    _elapseTime = std::min(passed, _maxElapseTime) * _scaleTime;
    _pendingTime += _elapseTime;
    // With 0.05 s pending and steps of 0.02 s, 2 steps run and 0.01 s stays pending.
    _elapseFrames = toInt32(_pendingTime / _frameDuration);
    _pendingTime -= _elapseFrames * _frameDuration;
    return true;
}

} // namespace vantor
