/*
 * Carries an animation from its place on a root clock to its end. The parent drives `render`,
 * which calls the subclass's `draw`, then finishes and reports completion. `stop`, `resume` and
 * `restart` work by leaving the parent or being placed on a root again.
 */
#include "platform/tween/Animation.h"

#include "platform/tween/RootClocks.h"

#include <algorithm>

namespace platform {

void Animation::onCreated() {
    playOnRoot(_delay);
}

bool Animation::isActive() const {
    return !_isFinished && _parent && (_parent->isRoot() || _parent->isActive());
}

void Animation::restart(bool includeDelay) {
    rewind();
    playOnRoot(includeDelay ? _delay : 0);
    // Shows the start at once unless a delay comes first. Without length, `render(0)` would
    // already finish it here.
    if (totalDuration() > 0 && !(includeDelay && _delay > 0)) {
        render(0);
    }
}

void Animation::stop() {
    ++_runId;
    leaveParent();
}

void Animation::resume() {
    if (!_parent && !_isFinished) {
        // Stopped at 3 and resumed when the root is at 10, it is placed at 7 and so goes on from
        // 3.
        playOnRoot(-_time);
    }
}

void Animation::reopen() {
    _isFinished = false;
    resume();
}

void Animation::render(double time) {
    if (isOrphaned()) {
        finish();
        return;
    }
    const bool isOver = time >= totalDuration() - TIME_TOLERANCE;
    const unsigned run = _runId;
    _time = isOver ? totalDuration() : std::max(time, 0.0);
    draw(_time);
    // A callback may have restarted or lengthened it meanwhile.
    if (!isOver || run != _runId || _time < totalDuration()) {
        return;
    }
    // This comes before the callback, so that a restart from `onComplete` is not marked finished
    // afterwards.
    finish();
    if (onComplete) {
        onComplete();
    }
}

void Animation::rewind() {
    ++_runId;
    _time = 0;
    _isFinished = false;
}

void Animation::playOnRoot(double wait) {
    RootTimeline* root = _useFrames ? RootClocks::frameRoot() : RootClocks::timeRoot();
    root->place(this, root->time() + wait);
}

void Animation::leaveParent() {
    if (_parent) {
        _parent->remove(this);
    }
}

void Animation::finish() {
    _isFinished = true;
    // Only a root lets go of what has finished; inside another timeline it remains a child.
    if (_parent && _parent->isRoot()) {
        leaveParent();
    }
}

} // namespace platform
