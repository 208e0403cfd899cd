#pragma once

#include "vantor/game/cycle/LeafCycle.h"

#include <functional>
#include <vector>

namespace vantor {

/// A cycle that owns an ordered list of cycles and updates the activated ones. A child that leaves is replaced by the
/// last one, so the order is that of registration only until the first removal.
class NodeCycle : public LeafCycle, public virtual IRegistry {
public:
    using Children = std::vector<Ref<ICycle>>;

    bool isRegistered(const ICycle* cycle) const override;
    /// Appends the cycle, and inits it if this node is inited.
    ICycle* registerCycle(ICycle* cycle) override;
    /// Hands the cycle on to its pool or bin; one that is no `IRecycle` is destroyed.
    ICycle* unregister(ICycle* cycle) override;
    void callForEach(const std::function<void(ICycle* child, int index, const Children& list)>& callback) const;
    const Children& children() const { return _children; }

    void setActivated(bool isActivated) override;
    void init() override;
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;
    /// Destroys the children too, the last one first.
    bool destroy(bool validateDispose = false) override;

    /// Whether a change of the node's activation is passed on to every child.
    bool hasBatchActivate = true;

protected:
    ICycle* registerAt(ICycle* cycle, int index = std::numeric_limits<int>::max());

private:
    void unregisterDisposed();
    void reportUndisposed() const;

    Children _children;
    Children _internal_unregisterList;
};

} // namespace vantor
