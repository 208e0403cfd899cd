#pragma once

#include "platform/tween/Juggler.h"
#include "vantor/game/cycle/NodeCycle.h"

namespace vantor {

/// A juggler that also hosts cycles, and updates them once in each of its advances. It runs counters outside a play.
class CycleJuggler : public Juggler, public virtual ICycle, public virtual IRegistry {
public:
    bool isInited() const override { return _node.isInited(); }
    /// It counts as disposed only once it is destroyed.
    bool isDisposed() const override { return _node.isDestroy(); }
    bool isActivated() const override { return _node.isActivated(); }
    void setActivated(bool isActivated) override { _node.setActivated(isActivated); }
    IRegistry* registry() const override { return _node.registry(); }
    void setRegistry(IRegistry* registry) override { _node.setRegistry(registry); }

    bool isRegistered(const ICycle* cycle) const override { return _node.isRegistered(cycle); }
    ICycle* registerCycle(ICycle* cycle) override { return _node.registerCycle(cycle); }
    ICycle* unregister(ICycle* cycle) override { return _node.unregister(cycle); }

    /// The first advance calls it, if nobody has before.
    void init() override { _node.init(); }
    bool update() override { return _node.update(); }
    void dispose() override { _node.dispose(); }
    bool destroy(bool validateDispose = false) override { return _node.destroy(validateDispose); }

    void advanceTime(double seconds) override;

    /// The seconds still to pass before the cycles start.
    double delay = 0;

private:
    NodeCycle _node;
};

} // namespace vantor
