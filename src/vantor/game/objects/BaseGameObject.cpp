/*
 * Ties a game object's own cycles to two inner nodes, one for frame collections and one for
 * collider collections. Its own list is kept as pre cycles, then the coordination, then post
 * cycles, and that order is the order of update. Init, reset, activation and destroy are passed on
 * to the two inner nodes by hand, as they are not children in that list.
 */
#include "vantor/game/objects/BaseGameObject.h"

namespace vantor {

BaseGameObject::BaseGameObject(ITimer* timer, ICoordination* coordination)
    : _timer(timer), _coordination(coordination), _collectionOwner(this) {
    // Stops NodeCycle::setActivated from changing the object's own cycles.
    hasBatchActivate = false;
}

ICycle* BaseGameObject::addPreCycle(ICycle* item) {
    if (!isRegistered(item)) {
        // The count is the insert position, which keeps pre cycles in order and ahead of the rest:
        // the third one goes in at index 2, even if post cycles are already there.
        registerAt(item, _preCycleNum);
        ++_preCycleNum;
    }
    return item;
}

IShapeCollection* BaseGameObject::addFrameCollection(IShapeCollection* collection, IBasePlane* displayAt) {
    return addCollection(_frameCycle, collection, displayAt);
}

IShapeCollection* BaseGameObject::addColliderCollection(IShapeCollection* collection, IBasePlane* displayAt) {
    return addCollection(_colliderCycle, collection, displayAt);
}

IShapeCollection* BaseGameObject::addCollection(NodeCycle& node, IShapeCollection* collection, IBasePlane* displayAt) {
    // The plane is named first: an inited node inits the collection at once, and only then does it join its plane.
    collection->setOwner(_collectionOwner);
    collection->setDisplayAt(displayAt);
    node.registerCycle(collection);
    return collection;
}

void BaseGameObject::forEachCollection(const std::function<void(IShapeCollection&)>& visit) {
    for (const NodeCycle* node : {&_frameCycle, &_colliderCycle}) {
        for (ICycle* collection : node->children()) {
            // The cast holds because addCollection is the only place that fills these two nodes.
            visit(*as<IShapeCollection>(collection));
        }
    }
}

void BaseGameObject::setCollectionOwner(IGameObject* owner) {
    _collectionOwner = owner ? owner : this;
    forEachCollection([this](IShapeCollection& collection) { collection.setOwner(_collectionOwner); });
}

void BaseGameObject::setCollectionUpdateOnceOnly() {
    forEachCollection([](IShapeCollection& collection) { collection.setUpdateOnceOnly(true); });
}

void BaseGameObject::boot() {
    if (registry()) {
        throw Error("It is not need to boot up manually.");
    }
    // Naming itself as registry makes registerAt of any other node throw.
    setRegistry(this);
    init();
    update();
    setCollectionUpdateOnceOnly();
}

void BaseGameObject::setActivated(bool isActivated) {
    if (isActivated == this->isActivated()) {
        return;
    }
    NodeCycle::setActivated(isActivated);
    _colliderCycle.setActivated(isActivated);
    _frameCycle.setActivated(isActivated);
}

void BaseGameObject::init() {
    if (isInited()) {
        return;
    }
    if (_coordination) {
        // This puts the coordination between pre and post cycles, even those added before init;
        // NodeCycle::init below then inits it with them.
        registerAt(_coordination, _preCycleNum);
    }
    _colliderCycle.init();
    _frameCycle.init();
    NodeCycle::init();
}

void BaseGameObject::reset(std::string_view type) {
    NodeCycle::reset(type);
    _colliderCycle.reset(type);
    _frameCycle.reset(type);
}

bool BaseGameObject::destroy(bool validateDispose) {
    if (isDestroy()) {
        return false;
    }
    _frameCycle.destroy(validateDispose);
    _colliderCycle.destroy(validateDispose);
    NodeCycle::destroy(validateDispose);
    // Destroyables go last, so they are still there while the collections and cycles are being
    // destroyed.
    _destroyCycle.destroy(validateDispose);
    return true;
}

} // namespace vantor
