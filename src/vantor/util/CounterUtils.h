#pragma once

#include <cstdint>

namespace vantor {

/// Hands out sequential identifiers. Plain and phase identifiers share the one counter.
class CounterUtils {
public:
    explicit constexpr CounterUtils(uint32_t numPhase = 1, uint32_t startFrom = 1)
        : _lastUID(startFrom), _numPhase(numPhase) {}

    uint32_t newUID() { return _lastUID++; }

    /// The next identifier modulo the number of phases.
    uint32_t newPhaseID() {
        const uint32_t id = newUID();
        return _numPhase == 0 ? 0 : id % _numPhase;
    }

    uint32_t numPhase() const { return _numPhase; }

private:
    uint32_t _lastUID;
    uint32_t _numPhase;
};

} // namespace vantor
