/*
 * Moves a target's properties as time is fed in through `advanceTime`. The current time starts at
 * minus the delay and climbs to the total time; past zero, each step goes through `applyProgress`,
 * and reaching the total calls `complete`. That either asks for removal from the juggler or sets
 * the time back by the repeat delay for another run, which uses up what is left of the step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps the total time above zero, because `applyProgress` divides by it.
constexpr double SHORTEST_TIME = 0.0001;

/// Takes a copy, since a callback may replace itself.
void callIfSet(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback) {
        callback();
    }
}

} // namespace

Tween::Tween(Tweenable* target, double time, Easing transition)
    : transition(transition), _target(target), _totalTime(std::max(SHORTEST_TIME, time)) {}

Tween::Tween(Tweenable* target, double time, std::string_view transition)
    : Tween(target, time, easing::byName(transition)) {}

Tween* Tween::reset(Tweenable* target, double time, std::string_view transitionName) {
    transition = easing::byName(transitionName);
    repeatCount = 1;
    reverse = false;
    nextTween = nullptr;
    onStart = onUpdate = onRepeat = onComplete = nullptr;
    _target = target;
    _tracks.clear();
    _totalTime = std::max(SHORTEST_TIME, time);
    repeatDelay = _currentTime = _delay = 0;
    // Below zero means not started, so `onStart` will be called again.
    _run = -1;
    return this;
}

void Tween::animate(std::string_view property, double endValue) {
    if (_target) {
        // Reading it now reports a wrong name to the caller instead of to every frame.
        _tracks.push_back({std::string(property), endValue, _target->property(property)});
    }
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double factor) {
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::fadeTo(double alpha) {
    animate("alpha", alpha);
}

void Tween::setDelay(double delay) {
    // Keeps the time that has already passed: halfway through a delay of 1 the time is -0.5, and a
    // new delay of 2 makes it -1.5.
    _currentTime += _delay - delay;
    _delay = delay;
}

void Tween::advanceTime(double seconds) {
    if (!_target) {
        dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        return;
    }
    while (seconds > 0 && !isComplete()) {
        // With a total of 1, a time of 0.75 and a step of 0.5, the rest is 0.25: the time lands on
        // 1 and 0.25 goes to the next run. A step shorter than the rest turns negative below and
        // ends the loop.
        const double rest = _totalTime - _currentTime;
        _currentTime = seconds >= rest ? _totalTime : _currentTime + seconds;
        seconds -= rest;
        if (_currentTime <= 0) {
            return;
        }
        if (_run < 0) {
            _run = 0;
            callIfSet(onStart);
        }
        applyProgress();
        if (_currentTime >= _totalTime) {
            complete();
        }
    }
}

void Tween::applyProgress() {
    const double ratio = _currentTime / _totalTime;
    // Runs count from 0, so the odd ones go backwards: a ratio of 0.25 becomes 0.75.
    const double position = reverse && _run % 2 == 1 ? 1 - ratio : ratio;
    // Both ends bypass the transition, so a curve that is not exact there still lands on the end
    // values.
    const double progress = position <= 0 || position >= 1 ? position : transition(position);
    for (Track& track : _tracks) {
        if (!std::exchange(track.isStarted, true)) {
            track.start = _target->property(track.property);
        }
        _target->setProperty(track.property, std::lerp(track.start, track.end, progress));
    }
    callIfSet(onUpdate);
}

void Tween::complete() {
    if (repeatCount == 1) {
        // Leaves the juggler before the callback, so that a tween which `onComplete` resets and
        // adds again is not taken off afterwards.
        dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        callIfSet(onComplete);
        return;
    }
    // A count of 3 goes down to 1, which marks the last run; 0 stays 0 and never gets there.
    repeatCount -= repeatCount > 1 ? 1 : 0;
    _currentTime = -repeatDelay;
    ++_run;
    callIfSet(onRepeat);
}

} // namespace platform
