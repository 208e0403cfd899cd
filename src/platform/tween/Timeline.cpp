/*
 * Keeps child animations with their start times and, on each draw, renders the unfinished ones
 * whose start has come, each at the time since its own start. Adding goes through `place`, which
 * takes the child from any former parent. A removal only empties the child's slot, so one made in
 * the middle of a draw shifts no index under the loop.
 */
#include "platform/tween/Timeline.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {

Timeline* Timeline::insert(Animation* animation, double time) {
    place(animation, time + animation->delay());
    if (isFinished()) {
        reopen();
    }
    return this;
}

Timeline* Timeline::appendMultiple(const std::vector<Ref<Animation>>& animations) {
    // Read once, before the first insert: each insert may move the end, and the animations would
    // then play one after another.
    const double end = totalDuration();
    for (Animation* animation : animations) {
        insert(animation, end);
    }
    return this;
}

double Timeline::totalDuration() const {
    double end = 0;
    for (const Animation* child : _children) {
        if (child) {
            end = std::max(end, child->_startTime + child->totalDuration());
        }
    }
    return end;
}

void Timeline::draw(double time) {
    std::erase_if(_children, [](const Animation* child) { return !child; });
    const unsigned run = runId();
    // What a callback adds waits for the next draw, so that a call which schedules itself cannot spin.
    const std::size_t count = _children.size();
    for (std::size_t i = 0; i < count && run == runId(); ++i) {
        Animation* child = _children[i];
        if (child && !child->_isFinished && time >= child->_startTime - TIME_TOLERANCE) {
            guarded([&] { child->render(time - child->_startTime); });
        }
    }
}

void Timeline::rewind() {
    Animation::rewind();
    // Goes backwards, so that where several children write one property, the value of the one
    // added first is written last and stays.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (*child) {
            (*child)->rewind();
        }
    }
}

void Timeline::place(Animation* animation, double startTime) {
    if (animation->_parent != this) {
        animation->leaveParent();
        animation->_parent = this;
        _children.emplace_back(animation);
    }
    animation->_startTime = startTime;
}

void Timeline::remove(Animation* animation) {
    animation->_parent = nullptr;
    // The animation must be on this timeline, as the search result is used unchecked. Its parent
    // is cleared first, since this may drop the last reference to it.
    std::ranges::find(_children, animation, &Ref<Animation>::get)->reset();
}

} // namespace platform
