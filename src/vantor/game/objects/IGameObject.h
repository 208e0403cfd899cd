#pragma once

#include "vantor/game/cycle/ICycle.h"

namespace vantor {

class ICollider;
class ICollisionRect;
class IGameObject;
class IInteraction;

/// Hears that one of its colliders has met a collider of `source`.
class IReactToInteraction : public virtual Object {
public:
    virtual void reactToInteraction(IGameObject* source, ICollider* collider, IInteraction* interaction,
                                    ICollisionRect* collideResult) = 0;
};

/// One thing that takes part in a play: a node of cycles with a place and shapes.
class IGameObject : public virtual IBasicCycle, public virtual IReactToInteraction, public virtual IRegistry {
public:
    /// Whom its collections name as their owner; null stands for the object itself.
    virtual void setCollectionOwner(IGameObject* owner = nullptr) = 0;
    virtual void setCollectionUpdateOnceOnly() = 0;
    /// Inits and updates it once, for use outside any script. It cannot be registered afterwards.
    virtual void boot() = 0;
    /// The item is destroyed with the object.
    virtual IDestroy* addDestroyable(IDestroy* item) = 0;
};

/// Holds game objects.
class IGameObjectRegistry : public virtual IRegistry {
public:
    virtual IGameObject* addGameObject(IGameObject* object) = 0;
    virtual IGameObject* removeGameObject(IGameObject* object) = 0;
    virtual IGameObject* redirectGameObject(IGameObject* object, IGameObjectRegistry* registerTo) = 0;
};

} // namespace vantor
