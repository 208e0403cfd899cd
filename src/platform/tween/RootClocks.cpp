/*
 * Drives the two root timelines, one in time and one in frames, from the runtime's frame event.
 * The first request for either creates both and starts listening; `forgetRoots` drops them, and
 * the next request starts a new generation.
 */
#include "platform/tween/RootClocks.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

/// One generation of root clocks.
class Roots : public Object {
public:
    void followFrames() { Runtime::current().addEventListener(Event::ENTER_FRAME, this, &Roots::onFrame); }
    void stopFollowingFrames() { Runtime::current().removeEventListeners(Event::ENTER_FRAME, this); }

    const Ref<RootTimeline> time = make<RootTimeline>();
    const Ref<RootTimeline> frames = make<RootTimeline>();

private:
    void onFrame(Event& event) {
        ++RootClocks::frame;
        // Both roots move before the tick goes out, so its listeners see this frame's state. At a
        // scale of 1, the second root gains 1 per frame.
        time->render(time->time() + event.data.toNumber() * time->timeScale);
        frames->render(frames->time() + frames->timeScale);
        RootClocks::dispatchTick();
    }
};

Ref<Roots> currentRoots;

Roots& roots() {
    if (!currentRoots) {
        currentRoots = make<Roots>();
        currentRoots->followFrames();
        RootClocks::frame = 0;
    }
    return *currentRoots;
}

} // namespace

void RootTimeline::kill() {
    for (Animation* child : _children) {
        if (child) {
            // Stopping runs no completion callbacks.
            child->stop();
        }
    }
}

RootTimeline* RootClocks::timeRoot() {
    return roots().time;
}

RootTimeline* RootClocks::frameRoot() {
    return roots().frames;
}

void RootClocks::forgetRoots() {
    // This needs `currentRoots`, so it comes before the reference is cleared.
    stopFollowingFrames();
    currentRoots = nullptr;
    frame = -1;
}

void RootClocks::stopFollowingFrames() {
    if (currentRoots) {
        currentRoots->stopFollowingFrames();
    }
}

EventDispatcher& RootClocks::ticker() {
    // It belongs to no generation, so its listeners outlast `forgetRoots`.
    static EventDispatcher dispatcher;
    return dispatcher;
}

} // namespace platform
