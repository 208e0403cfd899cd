#include "platform/tween/Juggler.h"

#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

namespace {

bool isTweenOf(const IAnimatable* object, const Tweenable* target) {
    const auto* tween = as<const Tween>(object);
    return target && tween && tween->target() == target;
}

} // namespace

DelayedCall::DelayedCall(const Object* owner, double delay, std::function<void()> call)
    : _owner(owner), _call(std::move(call)), _delay(std::max(delay, 0.0001)) {}

void DelayedCall::advanceTime(double seconds) {
    _time += seconds;
    while (!_isComplete && (_time >= _delay || !_owner)) {
        _time -= _delay;
        if (repeatCount == 1 || !_owner) {
            _isComplete = true;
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
    if (object && !contains(object)) {
        _objects.emplace_back(object);
        if (auto* dispatcher = as<EventDispatcher>(object)) {
            dispatcher->addEventListener(Event::REMOVE_FROM_JUGGLER, this, &Juggler::onRemoveRequested);
        }
    }
}

void Juggler::remove(IAnimatable* object) {
    const auto found = std::ranges::find(_objects, object, &Ref<IAnimatable>::get);
    if (object && found != _objects.end()) {
        // The gap is closed after an advance, which may be walking the list now.
        found->reset();
        if (auto* dispatcher = as<EventDispatcher>(object)) {
            dispatcher->removeEventListener(Event::REMOVE_FROM_JUGGLER, this, &Juggler::onRemoveRequested);
        }
    }
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::ranges::find(_objects, object, &Ref<IAnimatable>::get) != _objects.end();
}

void Juggler::removeTweens(const Tweenable* target) {
    for (IAnimatable* object : _objects) {
        if (isTweenOf(object, target)) {
            remove(object);
        }
    }
}

bool Juggler::containsTweens(const Tweenable* target) const {
    return std::ranges::any_of(_objects, [target](const IAnimatable* object) { return isTweenOf(object, target); });
}

void Juggler::purge() {
    for (IAnimatable* object : _objects) {
        remove(object);
    }
}

DelayedCall* Juggler::delayCall(const Object* owner, double delay, std::function<void()> call) {
    const Ref<DelayedCall> delayed = make<DelayedCall>(owner ? owner : this, delay, std::move(call));
    add(delayed);
    return delayed;
}

void Juggler::advanceTime(double seconds) {
    _elapsedTime += seconds;
    ++_advanceDepth;
    for (std::size_t index = 0, count = _objects.size(); index < count; ++index) {
        if (IAnimatable* object = _objects[index]) {
            guarded([object, seconds] { object->advanceTime(seconds); });
        }
    }
    if (--_advanceDepth == 0) {
        std::erase_if(_objects, [](const Ref<IAnimatable>& object) { return !object; });
    }
}

void Juggler::onRemoveRequested(Event& event) {
    remove(as<IAnimatable>(event.currentTarget));
    if (const auto* tween = as<Tween>(event.currentTarget); tween && tween->isComplete()) {
        add(tween->nextTween);
    }
}

} // namespace platform
