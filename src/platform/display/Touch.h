#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// `Hover` is the mouse moving with its button up.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger. From `Began` to `Ended` it keeps the object on which it began as its target.
struct Touch {
    Point getLocation(const DisplayObject* space) const { return space->globalToLocal({globalX, globalY}); }
    Point getPreviousLocation(const DisplayObject* space) const {
        return space->globalToLocal({previousGlobalX, previousGlobalY});
    }
    Point getMovement(const DisplayObject* space) const { return getLocation(space) - getPreviousLocation(space); }
    /// Whether its target is `object` or lies under it.
    bool isTouching(const DisplayObject* object) const;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    /// On the main juggler's time.
    double timestamp = 0;
    int tapCount = 0;
    /// It ended because the app went to the background, not because the finger lifted: nothing should trigger.
    bool isCancelled = false;
    Weak<DisplayObject> target;
};

/// Bubbles up from the target of each touch that changed, reaching each object once. It carries all current touches.
/// An object that the mouse has left gets one in which no touch is on it.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::span<const Touch> touches) : Event(TOUCH), touches(touches) {}

    /// The first touch on `object` (or under it), of the phase and identifier if they are given; else null.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}, int id = -1) const;
    std::vector<const Touch*> getTouches(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;

    std::span<const Touch> touches;
};

/// The mouse wheel; it bubbles up from the object under the pointer. A positive `delta` is notches away from the user.
class WheelEvent : public Event {
public:
    static constexpr const char* WHEEL = "wheel";

    WheelEvent(Point position, double delta) : Event(WHEEL, true), position(position), delta(delta) {}

    Point position;
    double delta;
};

} // namespace platform
