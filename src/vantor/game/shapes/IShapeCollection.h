#pragma once

#include "vantor/game/cycle/ICycle.h"

namespace vantor {

class IBasePlane;
class IGameObject;

/// The visible or collidable side of a game object: a display container that its plane updates.
class IShapeCollection : public virtual IBasicCycle, public virtual IChange {
public:
    virtual IGameObject* owner() const = 0;
    virtual void setOwner(IGameObject* owner) = 0;
    virtual IBasePlane* displayAt() const = 0;
    /// Leaves the old plane at once, and joins the new one when it is inited.
    virtual void setDisplayAt(IBasePlane* plane) = 0;
    /// It updates only while something about it has changed.
    virtual bool updateOnceOnly() const = 0;
    virtual void setUpdateOnceOnly(bool updateOnceOnly) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

} // namespace vantor
