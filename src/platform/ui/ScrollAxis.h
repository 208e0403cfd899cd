#pragma once

#include <deque>
#include <optional>

namespace platform {

/// The motion of a scroller along one axis: dragged, with elastic ends, thrown, or gliding to a target.
class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    /// A position at rest and the target of a glide are kept within the new range.
    void setMaximum(double value);
    bool isGliding() const { return _glide.has_value(); }
    bool isDragged() const { return _drag.has_value(); }
    /// Where it comes to rest.
    double destination() const;

    /// A duration of 0 is a jump.
    void glideTo(double target, double duration);
    void stop();
    void advanceTime(double seconds);

    /// `finger` is the finger's coordinate on this axis, `time` is in seconds.
    void beginDrag(double finger, double time);
    void dragTo(double finger, double time);
    /// Ends the drag, and answers the speed at which the position was growing, per second.
    double endDrag(double time);
    /// Rolls on at that speed, slowing down, and comes back if it is beyond an end.
    void coast(double velocity);

private:
    struct Glide {
        double from;
        double to;
        double duration;
        double elapsed = 0;
    };
    struct Sample {
        double finger;
        double time;
    };
    struct Drag {
        /// The position plus the finger's coordinate, which a drag keeps constant.
        double anchor;
        std::deque<Sample> recent;
    };

    double clamped(double position) const;

    double _position = 0;
    double _maximum = 0;
    std::optional<Glide> _glide;
    std::optional<Drag> _drag;
};

} // namespace platform
