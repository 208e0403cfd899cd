#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Numbers.h"
#include "platform/tween/Timeline.h"

namespace platform {

/// A timeline without an end, which lets go of each animation that has finished.
class RootTimeline : public Timeline {
public:
    double totalDuration() const override { return Infinity; }
    /// Stops everything on it.
    void kill();

    /// A factor on the time that its driver renders it at.
    double timeScale = 1;

protected:
    void onCreated() override {}
    bool isRoot() const override { return true; }
};

/// The two clocks on which every `Animation` without a parent plays: one counts seconds, the other frames. They follow
/// the runtime's frames, until someone stops that and renders them on a time of their own.
class RootClocks {
public:
    /// On the ticker, after both roots have been rendered.
    static constexpr const char* TICK = "tick";

    /// Both are made on first use, at time 0 and following the runtime's frames.
    static RootTimeline* timeRoot();
    static RootTimeline* frameRoot();
    /// The next use makes fresh roots. What plays on the old ones is never advanced again.
    static void forgetRoots();
    static void stopFollowingFrames();

    static EventDispatcher& ticker();
    static void dispatchTick() { ticker().dispatchEventWith(TICK); }

    /// The frames counted since the roots were made.
    static inline int frame = -1;
};

} // namespace platform
