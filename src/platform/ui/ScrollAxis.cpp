#include "platform/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// The share of a finger's travel that content follows beyond its end.
constexpr double ELASTICITY = 0.35;
constexpr double RETURN_DURATION = 0.35;
/// Units a second, each second.
constexpr double DECELERATION = 1100;
constexpr double SLOWEST_THROW = 40;
/// Only the last moments of a drag say how fast it was let go.
constexpr double VELOCITY_WINDOW = 0.1;
/// A glide is a cubic that starts at three times its mean speed and ends at rest.
constexpr double GLIDE_POWER = 3;

} // namespace

void ScrollAxis::setMaximum(double value) {
    _maximum = std::max(value, 0.0);
    if (_glide) {
        _glide->to = clamped(_glide->to);
    } else if (!_drag) {
        _position = clamped(_position);
    }
}

double ScrollAxis::destination() const {
    return _glide ? _glide->to : clamped(_position);
}

void ScrollAxis::glideTo(double target, double duration) {
    stop();
    target = clamped(target);
    if (duration > 0 && target != _position) {
        _glide = Glide{_position, target, duration};
    } else {
        _position = target;
    }
}

void ScrollAxis::stop() {
    _glide.reset();
    _drag.reset();
}

void ScrollAxis::advanceTime(double seconds) {
    if (!_glide) {
        return;
    }
    _glide->elapsed += seconds;
    const double remaining = std::max(1 - _glide->elapsed / _glide->duration, 0.0);
    _position = _glide->to + (_glide->from - _glide->to) * std::pow(remaining, GLIDE_POWER);
    if (remaining == 0) {
        _glide.reset();
    }
}

void ScrollAxis::beginDrag(double finger, double time) {
    stop();
    const double inside = clamped(_position);
    _drag = Drag{inside + (_position - inside) / ELASTICITY + finger, {{finger, time}}};
}

void ScrollAxis::dragTo(double finger, double time) {
    const double wanted = _drag->anchor - finger;
    _position = clamped(wanted) + (wanted - clamped(wanted)) * ELASTICITY;
    _drag->recent.push_back({finger, time});
    while (time - _drag->recent.front().time > VELOCITY_WINDOW) {
        _drag->recent.pop_front();
    }
}

double ScrollAxis::endDrag(double time) {
    const Sample first = _drag->recent.front();
    const Sample last = _drag->recent.back();
    _drag.reset();
    const bool wasMoving = last.time > first.time && time - last.time <= VELOCITY_WINDOW;
    return wasMoving ? (first.finger - last.finger) / (time - first.time) : 0;
}

void ScrollAxis::coast(double velocity) {
    const double speed = std::abs(velocity);
    if (_position != clamped(_position) || speed < SLOWEST_THROW) {
        glideTo(_position, RETURN_DURATION);
        return;
    }
    // An end that is in the way shortens the glide, which still leaves the finger at the finger's speed.
    const double target = clamped(_position + velocity * speed / (2 * DECELERATION));
    glideTo(target, GLIDE_POWER * std::abs(target - _position) / speed);
}

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

} // namespace platform
