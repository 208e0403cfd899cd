#include "platform/core/EventDispatcher.h"

#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>
#include <memory_resource>

namespace platform {

/// A listener without an owner is dead, and waits to be dropped until no dispatch is walking the list.
struct EventDispatcher::Listener {
    std::string type;
    Weak<const Object> owner;
    MethodId method;
    std::function<void(Event&)> call;

    bool matches(std::string_view wantedType, const Object* wantedOwner = nullptr, MethodId wantedMethod = {}) const {
        return owner && (wantedType.empty() || type == wantedType) && (!wantedOwner || owner == wantedOwner) &&
               (wantedMethod == MethodId{} || method == wantedMethod);
    }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::add(std::string_view type, const Object* owner, MethodId method,
                          std::function<void(Event&)> call) {
    dropDeadListeners();
    const auto isSame = [&](const auto& listener) { return listener->matches(type, owner, method); };
    if (method == MethodId{} || std::ranges::none_of(_listeners, isSame)) {
        _listeners.push_back(std::make_unique<Listener>(Listener{std::string(type), owner, method, std::move(call)}));
    }
}

void EventDispatcher::remove(std::string_view type, const Object* owner, MethodId method) {
    for (const auto& listener : _listeners) {
        if (listener->matches(type, owner, method)) {
            listener->owner = nullptr;
        }
    }
    dropDeadListeners();
}

void EventDispatcher::dropDeadListeners() {
    if (_dispatchDepth == 0) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(_listeners, [&](const auto& listener) { return listener->matches(type); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A handler may pass on the event that it was given, so the outer dispatch gets its own state back.
    const ScopeExit restore([&event, target = event.target, current = event.currentTarget] {
        if (target) {
            event.target = target;
            event.currentTarget = current;
        }
    });
    event.target = this;
    event._stopsPropagation = event._stopsImmediately = false;
    if (!event.bubbles) {
        invoke(event, false);
        return;
    }
    // The way up is fixed first, since a handler may take its object off the tree.
    // It is kept on the stack: every particle that comes or goes in a step bubbles an event.
    constexpr std::size_t USUAL_DEPTH = 32;
    std::array<EventDispatcher*, USUAL_DEPTH> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), sizeof(room));
    std::pmr::vector<EventDispatcher*> chain(&memory);
    chain.reserve(USUAL_DEPTH);
    for (EventDispatcher* link = this; link; link = link->bubbleParent()) {
        chain.push_back(link);
    }
    for (std::size_t i = 0; i < chain.size() && !event._stopsPropagation; ++i) {
        chain[i]->invoke(event, false);
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, Value data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::dispatchGuarded(Event& event) {
    event.target = event.target ? event.target : this;
    invoke(event, true);
}

void EventDispatcher::invoke(Event& event, bool isGuarded) {
    ++_dispatchDepth;
    const ScopeExit leave([this] { --_dispatchDepth; });
    for (std::size_t i = 0, count = _listeners.size(); i < count && !event._stopsImmediately; ++i) {
        Listener& listener = *_listeners[i];
        if (!listener.owner || listener.type != event.type) {
            continue;
        }
        event.currentTarget = this;
        if (isGuarded) {
            guarded([&] { listener.call(event); });
        } else {
            listener.call(event);
        }
    }
}

} // namespace platform
