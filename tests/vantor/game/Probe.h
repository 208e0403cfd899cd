#pragma once

#include "support/ThemedStage.h"
#include "vantor/game/cycle/LeafCycle.h"

namespace support {

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened, in order.
using Log = std::vector<std::string>;

/// A cycle that does something in each of its steps.
class Probe : public LeafCycle {
public:
    explicit Probe(std::function<void()> onStep) : _onStep(std::move(onStep)) {}
    Probe(Log& log, const std::string& name) : Probe([&log, name] { log.push_back(name); }) {}

    bool update() override {
        _onStep();
        return true;
    }

private:
    std::function<void()> _onStep;
};

inline void updateTimes(ICycle& cycle, int count) {
    for (int i = 0; i < count; ++i) {
        cycle.update();
    }
}

} // namespace support
