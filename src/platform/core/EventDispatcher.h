#pragma once

#include "platform/core/Event.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace detail {

/// The event class that a handler asks for.
template <class F>
struct EventOf : EventOf<decltype(&F::operator())> {};
template <class C, class R, class E>
struct EventOf<R (C::*)(E&)> {
    using Type = E;
};
template <class C, class R, class E>
struct EventOf<R (C::*)(E&) const> {
    using Type = E;
};

} // namespace detail

/// Sends events to listeners. A listener is tied to an owner and is dropped with it; listeners may be added and
/// removed during a dispatch (a removed one is not called any more, an added one from the next event on).
///
/// A handler is a method of the owner or a lambda, and takes nothing, an `Event&` or a subclass of it.
class EventDispatcher : public virtual Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Adding the same method of the same owner twice adds it once.
    template <class Owner, class Handler>
    void addEventListener(std::string_view type, Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            add(type, owner, identify(handler), [owner, handler](Event& event) {
                if constexpr (std::is_invocable_v<Handler, Owner*>) {
                    (owner->*handler)();
                } else {
                    (owner->*handler)(dynamic_cast<typename detail::EventOf<Handler>::Type&>(event));
                }
            });
        } else {
            add(type, owner, {}, [handler = std::move(handler)](Event& event) mutable {
                if constexpr (std::is_invocable_v<Handler&>) {
                    handler();
                } else {
                    handler(dynamic_cast<typename detail::EventOf<Handler>::Type&>(event));
                }
            });
        }
    }
    template <class Owner, bool Owning, class Handler>
    void addEventListener(std::string_view type, const Pointer<Owner, Owning>& owner, Handler handler) {
        addEventListener(type, owner.get(), std::move(handler));
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void removeEventListener(std::string_view type, const Object* owner, Method method) {
        remove(type, owner, identify(method));
    }
    /// Removes all that match; an empty type stands for every type and a null owner for every owner.
    void removeEventListeners(std::string_view type = {}, const Object* owner = nullptr) { remove(type, owner, {}); }
    bool hasEventListener(std::string_view type) const;

    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, Value data = {});
    /// For events that come straight from the frame loop: what one listener throws goes to the uncaught-error event,
    /// and the other listeners are still called.
    void dispatchGuarded(Event& event);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Listener;
    /// The bytes of a method pointer; all zero for a lambda.
    using MethodId = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodId identify(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(Method));
        return id;
    }

    void add(std::string_view type, const Object* owner, MethodId method, std::function<void(Event&)> call);
    void remove(std::string_view type, const Object* owner, MethodId method);
    void invoke(Event& event, bool isGuarded);
    void dropDeadListeners();

    std::vector<std::unique_ptr<Listener>> _listeners;
    int _dispatchDepth = 0;
};

} // namespace platform
