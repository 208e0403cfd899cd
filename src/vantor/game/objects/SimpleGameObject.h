#pragma once

#include "vantor/game/objects/BaseGameObject.h"
#include "vantor/game/shapes/ColliderCollection2D.h"

namespace vantor {

class IScript;

/// A game object with one collection of pictures and one of colliders, each of them only if its plane is given.
class SimpleGameObject : public BaseGameObject {
public:
    SimpleGameObject(ITimer* timer, IScript* script, ICoordination* coordination, IBasePlane* graphicsDisplayAt,
                     IBasePlane* collidersDisplayAt = nullptr);

    IScript* script() const { return _script; }
    FrameCollection2D* graphics() const { return _graphics; }
    ColliderCollection2D* colliders() const { return _colliders; }

    /// Both throw when there is no such collection.
    void addGraphic(DisplayObject* graphic);
    void addCollider(ICollider* collider);

    bool destroy(bool validateDispose = false) override;

private:
    Weak<IScript> _script;
    Ref<FrameCollection2D> _graphics;
    Ref<ColliderCollection2D> _colliders;
};

} // namespace vantor
