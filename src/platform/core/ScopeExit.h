#pragma once

#include <utility>

namespace platform {

/// Runs a function when its scope is left, also by an exception.
template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F call) : _call(std::move(call)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _call(); }

private:
    F _call;
};

} // namespace platform
