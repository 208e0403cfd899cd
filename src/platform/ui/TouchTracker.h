#pragma once

#include "platform/display/Touch.h"

namespace platform {

/// Follows one finger for a control, from its beginning to its end.
///
/// A finger on a slider in a row of a list is followed by all three. The one that finds the gesture is meant
/// for it claims the finger, and the others let go.
class TouchTracker {
public:
    TouchTracker() = default;
    TouchTracker(const TouchTracker&) = delete;
    TouchTracker& operator=(const TouchTracker&) = delete;
    ~TouchTracker() { release(); }

    /// The followed finger's news in this event, or a finger that begins on `target` while none is followed.
    /// The finger is let go when it has ended or another tracker has claimed it.
    const Touch* track(const TouchEvent& event, const DisplayObject* target);
    bool isTracking() const { return _touchId != NONE; }
    /// Fails, and lets go, if another tracker has claimed the finger already.
    bool claim();
    void release();

private:
    static constexpr int NONE = -1;

    bool isClaimedByAnother() const;

    int _touchId = NONE;
    /// Tells this touch from an earlier one with the same identifier.
    double _beganAt = 0;
};

} // namespace platform
