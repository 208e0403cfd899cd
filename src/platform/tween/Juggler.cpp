/*
 * Advances a list of objects and lets them come and go while it does so. `remove` merely empties a
 * slot, and `advanceTime` closes the gaps once no advance is under way. Dispatchers are listened
 * to from `add` until `remove`, so they can ask to leave by event; a completed tween then hands
 * its place in time to its successor. `DelayedCall` uses the same event when its last call is due.
 */
#include "platform/tween/Juggler.h"

#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {
namespace {

bool isTweenOf(const IAnimatable* object, const Tweenable* target) {
    const auto* tween = as<const Tween>(object);
    return tween && tween->target() == target;
}

} // namespace

// The delay is kept above 0 because `advanceTime` subtracts it until the time runs short.
DelayedCall::DelayedCall(const Object* owner, double delay, std::function<void()> call)
    : _owner(owner), _call(std::move(call)), _delay(std::max(0.0001, delay)) {}

void DelayedCall::advanceTime(double seconds) {
    _time += seconds;
    // One long step may bring several calls: with a delay of 1 and endless repeats, 2.5 seconds
    // call twice and leave 0.5. A lost owner ends it at once, without a call.
    while (!_isComplete && (_time >= _delay || !_owner)) {
        _time -= _delay;
        if (repeatCount == 1 || !_owner) {
            _isComplete = true;
            // It leaves the juggler before its last call, so that call already finds it complete.
            dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
        } else if (repeatCount > 1) {
            --repeatCount;
        }
        if (_owner) {
            _call();
        }
    }
}

void Juggler::add(IAnimatable* object) {
    if (!object || contains(object)) {
        return;
    }
    _objects.emplace_back(object);
    if (auto* dispatcher = as<EventDispatcher>(object)) {
        dispatcher->addEventListener(Event::REMOVE_FROM_JUGGLER, this, &Juggler::onRemoveRequested);
    }
}

void Juggler::remove(IAnimatable* object) {
    const auto slot = std::ranges::find(_objects, object, &Ref<IAnimatable>::get);
    // Null has to be ruled out, since the search for it would find an emptied slot.
    if (!object || slot == _objects.end()) {
        return;
    }
    if (auto* dispatcher = as<EventDispatcher>(object)) {
        dispatcher->removeEventListener(Event::REMOVE_FROM_JUGGLER, this, &Juggler::onRemoveRequested);
    }
    // The gap is closed after the next advance, so that one under way keeps its place.
    slot->reset();
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::ranges::find(_objects, object, &Ref<IAnimatable>::get) != _objects.end();
}

void Juggler::removeTweens(const Tweenable* target) {
    // `remove` leaves the vector's length alone, so this loop and the one in `purge` may call it
    // as they go.
    for (IAnimatable* object : _objects) {
        if (isTweenOf(object, target)) {
            remove(object);
        }
    }
}

bool Juggler::containsTweens(const Tweenable* target) const {
    return std::ranges::any_of(_objects, [&](const IAnimatable* object) { return isTweenOf(object, target); });
}

void Juggler::purge() {
    for (IAnimatable* object : _objects) {
        remove(object);
    }
}

DelayedCall* Juggler::delayCall(const Object* owner, double delay, std::function<void()> call) {
    const auto delayed = make<DelayedCall>(owner, delay, std::move(call));
    add(delayed);
    return delayed;
}

void Juggler::advanceTime(double seconds) {
    _elapsedTime += seconds;
    ++_advanceDepth;
    // The count is taken beforehand and slots are reached by index, because an object may add
    // others and make the vector move.
    for (std::size_t i = 0, count = _objects.size(); i < count; ++i) {
        if (IAnimatable* object = _objects[i]) {
            guarded([&] { object->advanceTime(seconds); });
        }
    }
    // Only the outermost advance closes gaps; in a nested one, that would shift slots under the
    // outer loop's index.
    if (--_advanceDepth == 0) {
        std::erase_if(_objects, [](const auto& object) { return !object; });
    }
}

void Juggler::onRemoveRequested(Event& event) {
    remove(as<IAnimatable>(event.target));
    // A tween that is removed before its end does not start its successor.
    if (const auto* tween = as<Tween>(event.target); tween && tween->isComplete()) {
        add(tween->nextTween);
    }
}

} // namespace platform
