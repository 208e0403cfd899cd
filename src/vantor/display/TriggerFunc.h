#pragma once

#include "vantor/Prelude.h"

#include <concepts>
#include <functional>

namespace vantor {

/// What a button does when it is pressed: a function of the event, a function of nothing, or none.
class TriggerFunc : public std::function<void(Event&)> {
public:
    TriggerFunc() = default;
    TriggerFunc(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<F, TriggerFunc> && (std::invocable<F&> || std::invocable<F&, Event&>)) TriggerFunc(F call)
        : function(withEvent(std::move(call))) {}

private:
    template <class F>
    static function withEvent(F call) {
        if constexpr (std::invocable<F&>) {
            std::function<void()> plain(std::move(call));
            return plain ? function([plain](Event&) { plain(); }) : nullptr;
        } else {
            return call;
        }
    }
};

} // namespace vantor
