#pragma once

#include "vantor/game/timers/ITimer.h"

#include <vector>

namespace vantor {

/// The state of all keys just after one key event.
struct IBaseKey {
    /// The keys that are held.
    std::uint32_t press = 0;
    /// The keys that this event released.
    std::uint32_t release = 0;
    double actualTime = 0;
    /// The seconds since the event before.
    double deltaTime = 0;
};

/// The snapshot that follows from an event and the snapshot before it.
struct BaseKey : IBaseKey {
    BaseKey(const ITimer& timer, std::uint32_t downBits, std::uint32_t upBits, const IBaseKey* previous) {
        reset(timer, downBits, upBits, previous);
    }

    void reset(const ITimer& timer, std::uint32_t downBits, std::uint32_t upBits, const IBaseKey* previous) {
        actualTime = timer.now();
        deltaTime = previous ? actualTime - previous->actualTime : 0;
        press = ((previous ? previous->press : 0) | downBits) & ~upBits;
        release = upBits;
    }
};

/// Oldest first.
using KeyHistory = std::vector<BaseKey>;

} // namespace vantor
