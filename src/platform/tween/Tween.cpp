#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

namespace {

/// Takes a copy, since a callback may reset the tween that holds it.
void callIfSet(const std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

} // namespace

Tween::Tween(Tweenable* target, double time, Easing transition) {
    reset(target, time)->transition = transition;
}

Tween::Tween(Tweenable* target, double time, std::string_view transition) {
    reset(target, time, transition);
}

void Tween::animate(std::string_view property, double endValue) {
    if (const auto known = std::ranges::find(_tracks, property, &Track::property); known != _tracks.end()) {
        known->end = endValue;
    } else if (_target) {
        // A name that the target lacks fails here, where the mistake is, and not in every frame.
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
    _currentTime += std::exchange(_delay, delay) - delay;
}

void Tween::advanceTime(double seconds) {
    if (!_target || isComplete()) {
        dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        return;
    }
    while (seconds > 0) {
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
        if (_currentTime < _totalTime) {
            return;
        }
        if (repeatCount == 1) {
            complete();
            return;
        }
        repeatCount = std::max(repeatCount - 1, 0);
        _currentTime = -repeatDelay;
        ++_run;
        callIfSet(onRepeat);
    }
}

void Tween::applyProgress() {
    const double ratio = _currentTime / _totalTime;
    const double along = reverse && _run % 2 == 1 ? 1 - ratio : ratio;
    const double progress = along == 0 || along == 1 ? along : transition(along);
    for (Track& track : _tracks) {
        if (!std::exchange(track.isStarted, true)) {
            track.start = _target->property(track.property);
        }
    }
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        const Track& track = _tracks[index];
        _target->setProperty(track.property, progress == 1 ? track.end : std::lerp(track.start, track.end, progress));
    }
    callIfSet(onUpdate);
}

void Tween::complete() {
    // It leaves first, so that the callback may reset it and add it again.
    const std::function<void()> callback = onComplete;
    dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
    callIfSet(callback);
}

} // namespace platform
