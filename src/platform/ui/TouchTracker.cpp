/*
 * Follows one finger per tracker and settles which of several trackers keeps it. The trackers
 * share a list of claimants, and each looks there for another that holds the same touch. A losing
 * tracker finds out at its next `track` or `claim` call and lets go by itself.
 */
#include "platform/ui/TouchTracker.h"

#include <algorithm>

namespace platform {

namespace {

/// The trackers that hold a claim. Never destroyed, because controls may outlive any static.
std::vector<const TouchTracker*>& claimants() {
    static auto* trackers = new std::vector<const TouchTracker*>;
    return *trackers;
}

} // namespace

const Touch* TouchTracker::track(const TouchEvent& event, const DisplayObject* target) {
    const Touch* touch = isTracking() ? event.getTouch(target, {}, _touchId) : nullptr;
    if (touch && touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Hover) {
        // Read before `release`, which resets the identifier that the comparison needs.
        const bool isLost = isClaimedByAnother();
        if (isLost || touch->phase == TouchPhase::Ended) {
            release();
        }
        return isLost ? nullptr : touch;
    }
    // Reached when the finger is missing from the event, or when its identifier shows a new
    // beginning or a hover.
    release();
    touch = event.getTouch(target, TouchPhase::Began);
    if (touch) {
        _touchId = touch->id;
        _beganAt = touch->timestamp;
    }
    return touch;
}

bool TouchTracker::claim() {
    if (!isTracking() || isClaimedByAnother()) {
        release();
        return false;
    }
    if (std::ranges::find(claimants(), this) == claimants().end()) {
        claimants().push_back(this);
    }
    return true;
}

void TouchTracker::release() {
    _touchId = NONE;
    // The destructor comes through here too, so the list keeps no pointer to a dead tracker.
    std::erase(claimants(), this);
}

bool TouchTracker::isClaimedByAnother() const {
    return std::ranges::any_of(claimants(), [this](const TouchTracker* other) {
        return other != this && other->_touchId == _touchId && other->_beganAt == _beganAt;
    });
}

} // namespace platform
