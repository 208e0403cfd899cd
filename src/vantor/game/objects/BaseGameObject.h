#pragma once

#include "vantor/game/coordination/ICoordination.h"
#include "vantor/game/cycle/NodeCycle.h"
#include "vantor/game/cycle/batch/BatchDestroy.h"
#include "vantor/game/objects/IGameObject.h"
#include "vantor/game/shapes/IShapeCollection.h"
#include "vantor/game/timers/ITimer.h"

namespace vantor {

/// A game object's life cycle and bookkeeping. A step updates its pre cycles, its coordination and its post cycles; its
/// collections are updated by their planes. Its activation reaches the collections, not the cycles.
class BaseGameObject : public NodeCycle, public virtual IGameObject {
public:
    BaseGameObject(ITimer* timer, ICoordination* coordination);

    ICoordination* coordination() const { return _coordination; }

    ICycle* addPreCycle(ICycle* item);
    ICycle* addPostCycle(ICycle* item) { return registerCycle(item); }
    IShapeCollection* addFrameCollection(IShapeCollection* collection, IBasePlane* displayAt = nullptr);
    IShapeCollection* addColliderCollection(IShapeCollection* collection, IBasePlane* displayAt = nullptr);

    void setCollectionOwner(IGameObject* owner = nullptr) override;
    void setCollectionUpdateOnceOnly() override;
    void boot() override;
    IDestroy* addDestroyable(IDestroy* item) override { return _destroyCycle.addChild(item); }
    void reactToInteraction(IGameObject*, ICollider*, IInteraction*, ICollisionRect*) override {}

    void setActivated(bool isActivated) override;
    void init() override;
    void reset(std::string_view type = {}) override;
    bool destroy(bool validateDispose = false) override;

protected:
    Ref<ITimer> _timer;
    Ref<ICoordination> _coordination;

private:
    IShapeCollection* addCollection(NodeCycle& node, IShapeCollection* collection, IBasePlane* displayAt);
    void forEachCollection(const std::function<void(IShapeCollection&)>& visit);

    int _preCycleNum = 0;
    NodeCycle _colliderCycle;
    NodeCycle _frameCycle;
    BatchDestroy _destroyCycle;
    Weak<IGameObject> _collectionOwner;
};

} // namespace vantor
