/*
 * Keeps a rectangle for each child collider in the coordinates of the parent plane, recomputed in
 * an update whose following changed the collection. Resets and activation are passed on to the
 * colliders.
 */
#include "vantor/game/shapes/ColliderCollection2D.h"

#include "vantor/game/cycle/CycleUtils.h"
#include "vantor/game/shapes/ICollider.h"

namespace vantor {
namespace {

ICollider& colliderOf(DisplayObject* child) {
    auto* collider = as<ICollider>(child);
    if (!collider) {
        throw ArgumentError("A collider collection holds only colliders.");
    }
    return *collider;
}

} // namespace

void ColliderCollection2D::resetAllDimensions() {
    // Lets the next update through even when the collection updates once only.
    setChanged(true);
    visitForwards(children(), [](DisplayObject* child) { colliderOf(child).resetDimension(); });
    _hasResetAllDimensions = true;
}

void ColliderCollection2D::addChildAt(DisplayObject* child, int index) {
    colliderOf(child).resetDimension();
    FrameCollection2D::addChildAt(child, index);
}

bool ColliderCollection2D::update() {
    const bool hasRun = FrameCollection2D::update();
    if (hasRun) {
        _hasResetAllDimensions = false;
    }
    return hasRun;
}

void ColliderCollection2D::refreshRect() {
    visitBackwards(children(), [this](DisplayObject* child) {
        ICollider& collider = colliderOf(child);
        const Rectangle before = std::exchange(collider.rect(), child->getBounds(parent()));
        // An unmoved collider also has its mark cleared here.
        collider.setChanged(collider.rect() != before);
    });
}

// The base version is not called, so visibility and clip rectangle stay as they are.
void ColliderCollection2D::onActivationChanged(bool isActivated) {
    visitBackwards(children(), [=](DisplayObject* child) { colliderOf(child).setActivated(isActivated); });
}

} // namespace vantor
