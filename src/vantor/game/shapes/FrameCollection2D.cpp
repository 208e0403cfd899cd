/*
 * Shows a set of display children that can follow a coordination. An update copies the
 * coordination's state through the setters, which mark the collection changed when a value
 * differs, and that mark decides whether `refreshRect` runs. While a coordination is set, writes
 * to x, y, rotation and scale from outside `follow` are refused. The life cycle is delegated to
 * `_baseCycle`, while `init` and `destroy` add the joining and leaving of the plane.
 */
#include "vantor/game/shapes/FrameCollection2D.h"

#include "vantor/display/animation/TweenUtils.h"
#include "vantor/game/NearlyOpaque.h"
#include "vantor/game/objects/IGameObject.h"
#include "vantor/game/planes/IBasePlane.h"

namespace vantor {
namespace {

double mirrored(double scale, bool isMirrored) {
    return isMirrored ? -scale : scale;
}

} // namespace

FrameCollection2D::FrameCollection2D(ICoordination* snapTo, bool touchable)
    : FilteredSprite(PreventDispatcher::PREVENT_ALL_EVENTS), _snapTo(snapTo) {
    Sprite::setTouchable(touchable);
    Sprite::setAlpha(NEARLY_OPAQUE);
}

void FrameCollection2D::setOwner(IGameObject* owner) {
    _owner = owner;
}

void FrameCollection2D::setDisplayAt(IBasePlane* plane) {
    if (plane == _displayAt) {
        return;
    }
    // Only leaves the old plane; joining is done by `init`, so the plane has to be set before
    // that.
    if (_displayAt) {
        _displayAt->removeVisualize(this);
    }
    _displayAt = plane;
}

void FrameCollection2D::setVisible(bool visible) {
    Sprite::setVisible(visible);
    trace("[WARNING] Set visible of frame collection is not a good choice, since it will be affected when activate / "
          "inactivate.");
}

bool FrameCollection2D::mayWriteFollowed() const {
    const bool isRefused = _snapTo && _showAlert;
    if (isRefused) {
        trace("[Vantor] Cannot set property. Shape collection is snapped to a coordination.");
    }
    return !isRefused;
}

void FrameCollection2D::setX(double x) {
    if (mayWriteFollowed()) {
        noteChange(this->x(), x);
        Sprite::setX(x);
    }
}

void FrameCollection2D::setY(double y) {
    if (mayWriteFollowed()) {
        noteChange(this->y(), y);
        Sprite::setY(y);
    }
}

void FrameCollection2D::setZ(double z) {
    // `_z` starts as NaN, which differs from every number, so the first write always marks a
    // change.
    noteChange(std::exchange(_z, z), z);
}

void FrameCollection2D::setRotation(double rotation) {
    if (mayWriteFollowed()) {
        // Compared once it is stored, since the angle is brought within one turn.
        const double before = this->rotation();
        Sprite::setRotation(rotation);
        noteChange(before, this->rotation());
    }
}

void FrameCollection2D::setScaleX(double scaleX) {
    // The argument is a magnitude: at a scale of -2, setting 3 stores -3. A scale of 0 loses the
    // mirroring, as it has no sign to read.
    storeScale(mirrored(scaleX, isMirrorX()), scaleY());
}

void FrameCollection2D::setScaleY(double scaleY) {
    storeScale(scaleX(), mirrored(scaleY, isMirrorY()));
}

void FrameCollection2D::setMirrorX(bool isMirrored) {
    // The absolute value keeps a repeated call from flipping back: -2 mirrored again stays -2.
    storeScale(mirrored(std::abs(scaleX()), isMirrored), scaleY());
}

void FrameCollection2D::setMirrorY(bool isMirrored) {
    storeScale(scaleX(), mirrored(std::abs(scaleY()), isMirrored));
}

void FrameCollection2D::storeScale(double scaleX, double scaleY) {
    if (mayWriteFollowed()) {
        noteChange(this->scaleX(), scaleX);
        noteChange(this->scaleY(), scaleY);
        Sprite::setScaleX(scaleX);
        Sprite::setScaleY(scaleY);
    }
}

void FrameCollection2D::setPivotX(double pivotX) {
    noteChange(this->pivotX(), pivotX);
    Sprite::setPivotX(pivotX);
}

void FrameCollection2D::setPivotY(double pivotY) {
    noteChange(this->pivotY(), pivotY);
    Sprite::setPivotY(pivotY);
}

void FrameCollection2D::setAlpha(double alpha) {
    Sprite::setAlpha(std::min(alpha, NEARLY_OPAQUE));
}

void FrameCollection2D::setClipRect(const std::optional<Rectangle>& clipRect) {
    // Kept apart from the sprite's own, so that activation can restore it after deactivation has
    // removed it.
    _storeClipRect = clipRect;
    Sprite::setClipRect(clipRect);
}

void FrameCollection2D::setColor(std::uint32_t color) {
    for (DisplayObject* child : children()) {
        if (TweenUtils::hasProperty(child, "color")) {
            child->setProperty("color", color);
        }
    }
}

Point FrameCollection2D::getGlobalPosition(double x, double y) const {
    return parent() ? parent()->localToGlobal({x, y}) : Point{x, y};
}

void FrameCollection2D::setActivated(bool isActivated) {
    if (isActivated != this->isActivated()) {
        _baseCycle.setActivated(isActivated);
        onActivationChanged(isActivated);
    }
}

void FrameCollection2D::onActivationChanged(bool isActivated) {
    // Calling the `Sprite` version avoids the warning of the override.
    Sprite::setVisible(isActivated);
    Sprite::setClipRect(isActivated ? _storeClipRect : std::nullopt);
}

void FrameCollection2D::setRecycle(std::string key, Object* recycleBin) {
    _baseCycle.setRecycle(std::move(key), recycleBin);
}

void FrameCollection2D::setRecycleByClassName(const Object* item, Object* recycleBin) {
    _baseCycle.setRecycleByClassName(item, recycleBin);
}

void FrameCollection2D::init() {
    if (isInited()) {
        return;
    }
    _baseCycle.init();
    if (_displayAt) {
        _displayAt->addVisualize(this);
    }
}

void FrameCollection2D::reset(std::string_view type) {
    _baseCycle.reset(type);
    // Gives an update-once collection another pass after the reset.
    _hasDimensionChanged = true;
}

bool FrameCollection2D::update() {
    // The mark is cleared first, so that below it shows only what `follow` changed, and it stays
    // readable until the next update. With `_updateOnceOnly`, a first update that changes
    // something leaves the mark set, a second that finds nothing new leaves it clear, and the
    // third returns false.
    if (!std::exchange(_hasDimensionChanged, false) && _updateOnceOnly) {
        return false;
    }
    if (shouldFollow()) {
        follow();
    }
    if (_hasDimensionChanged) {
        refreshRect();
    }
    return true;
}

void FrameCollection2D::follow() {
    // With the alert on, the setters below would refuse, as `_snapTo` is set.
    turnOffAlert();
    setX(_snapTo->x());
    setY(_snapTo->y());
    setZ(_snapTo->z());
    setRotation(_snapTo->rotation());
    // `setScaleX` would keep the old mirroring; here a scale of 2 that is mirrored goes in as -2.
    storeScale(mirrored(_snapTo->scaleX(), _snapTo->isMirrorX()), mirrored(_snapTo->scaleY(), _snapTo->isMirrorY()));
    turnOnAlert();
}

bool FrameCollection2D::destroy(bool validateDispose) {
    if (!_baseCycle.destroy(validateDispose)) {
        return false;
    }
    setDisplayAt(nullptr);
    removeFromParent();
    removeChildren(0, -1, true);
    // Qualified, because the override of `dispose` only marks the base cycle.
    Sprite::dispose();
    return true;
}

} // namespace vantor
