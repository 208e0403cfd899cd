/*
 * Creates a graphics and a collider collection for the planes it is given and registers them with
 * BaseGameObject, which sets their owner and plane and runs their life cycle. The references kept
 * here serve to add shapes.
 */
#include "vantor/game/objects/SimpleGameObject.h"

#include "vantor/game/script/IScript.h"
#include "vantor/game/shapes/ICollider.h"

namespace vantor {
namespace {

void addTo(FrameCollection2D* collection, DisplayObject* shape) {
    if (!collection) {
        throw Error("This game object has no plane for that shape.");
    }
    collection->addChild(shape);
}

} // namespace

SimpleGameObject::SimpleGameObject(ITimer* timer, IScript* script, ICoordination* coordination,
                                   IBasePlane* graphicsDisplayAt, IBasePlane* collidersDisplayAt)
    : BaseGameObject(timer, coordination), _script(script) {
    if (graphicsDisplayAt) {
        _graphics = make<FrameCollection2D>(coordination);
        addFrameCollection(_graphics, graphicsDisplayAt);
    }
    if (collidersDisplayAt) {
        _colliders = make<ColliderCollection2D>(coordination);
        addColliderCollection(_colliders, collidersDisplayAt);
    }
}

void SimpleGameObject::addGraphic(DisplayObject* graphic) {
    addTo(_graphics, graphic);
}

void SimpleGameObject::addCollider(ICollider* collider) {
    // The collection takes display objects, so a collider has to be one as well.
    addTo(_colliders, as<DisplayObject>(collider));
}

bool SimpleGameObject::destroy(bool validateDispose) {
    if (!BaseGameObject::destroy(validateDispose)) {
        return false;
    }
    // The base has destroyed the collections by now; with the references dropped, adding a shape
    // later throws instead of reaching a destroyed collection.
    _graphics = nullptr;
    _colliders = nullptr;
    return true;
}

} // namespace vantor
