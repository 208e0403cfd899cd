/*
 * Follows one touch on top of the key recording: where it began, where it is, how long it lasts
 * and how often it tapped. A set `_startTouchFrame` means the touch is down and a set
 * `_touchFrame` that it has moved or ended, so both together mean a drag and the second alone an
 * end. The touch calls come between updates, and `update` forgets an ended touch once the step has
 * seen it.
 */
#include "vantor/game/recorders/TouchRecorder.h"

#include "platform/display/Touch.h"

#include <algorithm>

namespace vantor {

TouchRecorder::TouchRecorder(ITimer* timer, int targetTouchId, double delaySingleTap)
    : KeyRecorder(timer), _targetTouchId(targetTouchId), _delaySingleTap(delaySingleTap) {}

TouchRecorder* TouchRecorder::setOffset(double offsetX, double offsetY) {
    _offset = {offsetX, offsetY};
    return this;
}

TouchRecorder* TouchRecorder::setScale(double scale) {
    _scale = scale;
    return this;
}

void TouchRecorder::touchDown(std::uint32_t keycode, const Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    keyDown(keycode);
    _startPt = _currentPt = positionOf(touch);
    _startTouchFrame = _timer->totalElapseFrames();
    _touchFrame = NO_FRAME;
    _currentSqDistance = 0;
    // A new touch cancels a waiting single tap, so the first half of a double tap is not reported
    // by itself.
    _remainingDelaySingleTap = NaN;
    _lastTimeStamp = touch.timestamp;
}

void TouchRecorder::touchMove(std::uint32_t, const Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    _currentPt = positionOf(touch);
    // Without a touch down, a move only updates the current point.
    if (hasTouchDown()) {
        measureTouch();
    }
}

void TouchRecorder::touchUp(std::uint32_t keycode, const Touch& touch) {
    if (!accepts(touch)) {
        return;
    }
    keyUp(keycode);
    // Measures the final position while the start frame is still set; once that is cleared, the
    // length would come out as 0.
    touchMove(keycode, touch);
    if (!hasTouchDown()) {
        _touchFrame = 1;
        _currentSqDistance = 0;
    }
    // A NaN delay fails this test, so single taps are then reported at once.
    const bool isHeldBack = touch.tapCount == 1 && _delaySingleTap > 0;
    _tapCount = isHeldBack ? 0 : touch.tapCount;
    _remainingDelaySingleTap = isHeldBack ? _delaySingleTap : NaN;
    _startTouchFrame = NO_FRAME;
}

void TouchRecorder::refreshStartPoint() {
    _startTouchFrame = _timer->totalElapseFrames();
    _startPt = _currentPt;
    // Start and current point are equal now, so the distance becomes 0 and the length one step.
    measureTouch();
    _lastTimeStamp = _timer->now();
}

bool TouchRecorder::hasTouch(double duration, bool isMinimum) const {
    if (!hasTouchDown() && !hasTouchUp()) {
        return false;
    }
    const bool isRecent = _timer->now() - _lastTimeStamp < duration;
    // For a touch 0.3 seconds old and a duration of 0.5, the answer is true with `isMinimum` and
    // false without.
    return std::isnan(duration) || isRecent == isMinimum;
}

bool TouchRecorder::isDragging(double minSqDistance) {
    return recognise(hasTouchDown() && hasTouchUp() && _currentSqDistance >= minSqDistance);
}

bool TouchRecorder::isDragEnd(double minSqDistance) {
    return recognise(isTouchEnd() && _currentSqDistance >= minSqDistance);
}

bool TouchRecorder::isPressing(double minDuration) {
    return recognise(isTouching() && touchDuration() >= minDuration);
}

bool TouchRecorder::isPressEnd(double minDuration) {
    return recognise(isTouchEnd() && touchDuration() >= minDuration);
}

void TouchRecorder::reset(std::string_view type) {
    KeyRecorder::reset(type);
    forgetTouch();
    _remainingDelaySingleTap = NaN;
    _lastTimeStamp = 0;
}

bool TouchRecorder::update() {
    if (isTouchEnd()) {
        forgetTouch();
    } else if (!std::isnan(refreshStartPointTimeStamp) && hasTouch(refreshStartPointTimeStamp, false)) {
        refreshStartPoint();
    }
    KeyRecorder::update();
    // Must follow `forgetTouch`, which would wipe the tap it sets. The next step sees that tap,
    // and the update after it clears it.
    countDownSingleTap();
    return true;
}

bool TouchRecorder::accepts(const Touch& touch) const {
    return _targetTouchId == ANY_TOUCH || _targetTouchId == touch.id;
}

Point TouchRecorder::positionOf(const Touch& touch) const {
    // At 100 with an offset of 20 and a scale of 2, the position is 60.
    return {(touch.globalX + _offset.x) / _scale, (touch.globalY + _offset.y) / _scale};
}

int TouchRecorder::currentLength() const {
    return hasTouchDown() ? std::max(_timer->totalElapseFrames() - _startTouchFrame, 1) : 0;
}

void TouchRecorder::measureTouch() {
    _touchFrame = currentLength();
    _currentSqDistance = diffX() * diffX() + diffY() * diffY();
}

void TouchRecorder::forgetTouch() {
    // The single-tap countdown is left alone, as it has to outlive the touch that started it.
    _startTouchFrame = _touchFrame = NO_FRAME;
    _currentSqDistance = 0;
    _tapCount = 0;
}

bool TouchRecorder::recognise(bool isGesture) {
    if (isGesture) {
        _remainingDelaySingleTap = NaN;
    }
    return isGesture;
}

void TouchRecorder::countDownSingleTap() {
    // NaN stays NaN and fails the test below, so an idle countdown needs no flag. A delay of 0.25
    // with steps of 0.125 ends on the second update.
    _remainingDelaySingleTap -= _timer->frameDuration();
    if (_remainingDelaySingleTap <= 0) {
        _remainingDelaySingleTap = NaN;
        _touchFrame = 1;
        _tapCount = 1;
    }
}

} // namespace vantor
