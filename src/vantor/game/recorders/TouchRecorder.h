#pragma once

#include "vantor/game/recorders/KeyRecorder.h"

namespace platform {
struct Touch;
}

namespace vantor {

/// A key recorder that also follows one touch, and recognises drags, presses and taps in it.
class TouchRecorder : public KeyRecorder {
public:
    static constexpr int ANY_TOUCH = -1;

    /// A single tap is held back for `delaySingleTap` seconds, in case a second one makes it a double tap.
    explicit TouchRecorder(ITimer* timer, int targetTouchId = ANY_TOUCH, double delaySingleTap = NaN);

    /// A touch's stage position is shifted by the offset and then divided by the scale.
    TouchRecorder* setOffset(double offsetX = 0, double offsetY = 0);
    TouchRecorder* setScale(double scale);

    void touchDown(std::uint32_t keycode, const Touch& touch);
    void touchMove(std::uint32_t keycode, const Touch& touch);
    void touchUp(std::uint32_t keycode, const Touch& touch);
    /// Lets the touch start anew from where it is.
    void refreshStartPoint();

    Point startPt() const { return _startPt; }
    Point currentPt() const { return _currentPt; }
    double diffX() const { return _startPt.x - _currentPt.x; }
    double diffY() const { return _startPt.y - _currentPt.y; }
    /// The touch's length in steps, as of its last move or its end if it had one.
    int touchFrame() const { return hasTouchUp() ? _touchFrame : currentLength(); }
    double touchDuration() const { return touchFrame() * _timer->frameDuration(); }
    int tapCount() const { return _tapCount; }
    double currentSqDistance() const { return _currentSqDistance; }
    double currentDistance() const { return std::sqrt(_currentSqDistance); }
    double currentRadians() const { return std::atan2(_currentPt.y - _startPt.y, _currentPt.x - _startPt.x); }

    /// With a duration: whether the touch started less than that long ago, or without `isMinimum` the opposite.
    bool hasTouch(double duration = NaN, bool isMinimum = true) const;
    /// Down, and not moved since.
    bool isTouching() const { return hasTouchDown() && !hasTouchUp(); }
    bool isTouchEnd() const { return hasTouchUp() && !hasTouchDown(); }

    // A gesture that is recognised drops a held-back single tap.
    bool isDragging(double minSqDistance = 25);
    bool isDragEnd(double minSqDistance = 25);
    bool isPressing(double minDuration);
    bool isPressEnd(double minDuration);

    bool isMultiTap(int minTapCount = 2) const { return _tapCount >= minTapCount; }
    bool isDoubleTap() const { return isMultiTap(2); }
    bool isSingleTap() const { return !hasTouchDown() && _tapCount == 1; }
    bool isTap() const { return isMultiTap() || isSingleTap(); }

    void reset(std::string_view type = {}) override;
    bool update() override;

    /// The seconds after which a lasting touch refreshes its start point; NaN for never.
    double refreshStartPointTimeStamp = NaN;

private:
    static constexpr int NO_FRAME = -1;

    bool accepts(const Touch& touch) const;
    Point positionOf(const Touch& touch) const;
    bool hasTouchDown() const { return _startTouchFrame != NO_FRAME; }
    /// The touch has moved or ended since it went down.
    bool hasTouchUp() const { return _touchFrame != NO_FRAME; }
    int currentLength() const;
    void measureTouch();
    void forgetTouch();
    bool recognise(bool isGesture);
    void countDownSingleTap();

    int _targetTouchId;
    Point _offset;
    double _scale = 1;
    int _startTouchFrame = NO_FRAME;
    int _touchFrame = NO_FRAME;
    double _delaySingleTap;
    double _remainingDelaySingleTap = NaN;
    int _tapCount = 0;
    double _currentSqDistance = 0;
    double _lastTimeStamp = 0;
    Point _startPt;
    Point _currentPt;
};

} // namespace vantor
