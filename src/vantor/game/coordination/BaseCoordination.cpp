#include "vantor/game/coordination/BaseCoordination.h"

#include "platform/display/DisplayObject.h"

namespace vantor {
namespace {

double cutToThreeDecimals(double amount) {
    return toInt32(amount * 1000) * 0.001;
}

} // namespace

void BaseCoordination::Extremes::stack(const Vector3D& amount) {
    positive.stackMax(amount.x, amount.y, amount.z, amount.w);
    negative.stackMin(amount.x, amount.y, amount.z, amount.w);
}

void BaseCoordination::Extremes::empty(bool resetPosition, bool resetAngle) {
    positive.empty(resetPosition, resetAngle);
    negative.empty(resetPosition, resetAngle);
}

BaseCoordination::BaseCoordination(double x, double y, double z, double w) {
    BaseCoordination::moveTo(x, y, z);
    BaseCoordination::rotateTo(w);
}

void BaseCoordination::setChanged(bool) {
    throw Error();
}

void BaseCoordination::moveTo(double x, double y, double z) {
    _currentPosition = {orElse(x, this->x()), orElse(y, this->y()), orElse(z, this->z()), rotation()};
    _movement.empty(true, false);
    _undo = _lastUndo = {};
    _hasTriggerMoveTo = true;
}

void BaseCoordination::rotateTo(double w) {
    _currentPosition.w = w;
    _movement.empty(false, true);
    _hasTriggerMoveTo = true;
}

void BaseCoordination::moveBy(double x, double y, double z) {
    _movement.stack({cutToThreeDecimals(x), cutToThreeDecimals(y), cutToThreeDecimals(z)});
}

bool BaseCoordination::unmoveBy(double x, double y, double z) {
    const bool isValid = (SKIP_UNMOVE_X_VALIDATION || canUndo(x, _recordMovement.x)) &&
                         (SKIP_UNMOVE_Y_VALIDATION || canUndo(y, _recordMovement.y)) &&
                         (SKIP_UNMOVE_Z_VALIDATION || canUndo(z, _recordMovement.z));
    if (isValid) {
        _undo.stack({x, y, z});
    }
    return isValid;
}

bool BaseCoordination::canUndo(double undo, double movement) const {
    const bool goesAlong = (undo > 0 && movement > 0) || (undo < 0 && movement < 0);
    return !goesAlong && std::abs(undo) <= std::abs(movement) + unmoveTolerance();
}

ICoordination* BaseCoordination::snap(ICoordination* target, double toleranceRadius, bool withMirrorX, bool withMirrorY,
                                      bool withRotation, bool withScale) {
    if (target == this) {
        throw Error("A coordination snap to itself.");
    }
    init();
    _snap = {target, toleranceRadius, withMirrorX, withMirrorY, withRotation, withScale};
    return this;
}

ICoordination* BaseCoordination::setSnapOffset(double x, double y) {
    _snapOffset = {x, y};
    return this;
}

void BaseCoordination::pinSnapOffset() {
    if (!_snap.target) {
        throw Error("There is no coordination to keep an offset from.");
    }
    setSnapOffset(x() - _snap.target->x(), y() - _snap.target->y());
}

ICoordination* BaseCoordination::unsnap() {
    _snap = {};
    return setSnapOffset();
}

Point BaseCoordination::getGlobalPoint(const DisplayObject* container) const {
    return container->localToGlobal({x(), y()});
}

void BaseCoordination::reset(std::string_view type) {
    if (type == INIT_CYCLE) {
        return;
    }
    LeafCycle::reset(type);
    _isMirrorX = _isMirrorY = false;
    _scaleX = _scaleY = 1;
    _movement = _undo = _lastUndo = {};
    _hasTriggerMoveTo = _hasMovement = _hasDimensionChanged = _hasDimensionChangedBeforeUpdate = true;
    unsnap();
}

bool BaseCoordination::update() {
    const Vector3D lastPosition = _currentPosition;
    if (_snap.target) {
        follow(*_snap.target);
    }
    applyStacks();
    _hasMovement = std::exchange(_hasTriggerMoveTo, false) || !_currentPosition.isSamePlace(lastPosition);
    _hasDimensionChangedBeforeUpdate = std::exchange(_hasDimensionChanged, false);
    return true;
}

void BaseCoordination::follow(const ICoordination& target) {
    const double offsetX = _snap.withMirrorX && target.isMirrorX() ? -_snapOffset.x : _snapOffset.x;
    const double offsetY = _snap.withMirrorY && target.isMirrorY() ? -_snapOffset.y : _snapOffset.y;
    Vector3D gap{target.x() - x() + offsetX, target.y() - y() + offsetY, target.z() - z()};
    if (const double radius = _snap.toleranceRadius; radius > 0) {
        if (radius * radius > gap.lengthSquared()) {
            return;
        }
        const double length = std::sqrt(gap.lengthSquared());
        gap.incrementBy({-gap.x / length * radius, -gap.y / length * radius});
    }
    moveBy(gap.x, gap.y);

    if (_snap.withMirrorX) {
        setMirrorX(target.isMirrorX());
    }
    if (_snap.withMirrorY) {
        setMirrorY(target.isMirrorY());
    }
    if (_snap.withScale) {
        setScaleX(target.scaleX());
        setScaleY(target.scaleY());
    }
    if (_snap.withRotation) {
        rotateBy(target.rotation() - rotation());
    }
}

void BaseCoordination::applyStacks() {
    _recordMovement = _movement.positive;
    _recordMovement.incrementBy(_movement.negative);
    _recordMovement.w += _movement.negative.w;
    _recordMovement.scaleBy(_scaleMovement);

    _currentPosition.incrementBy(_recordMovement);
    _currentPosition.incrementBy(_undo.positive);
    _currentPosition.incrementBy(_undo.negative);
    _currentPosition.w += _recordMovement.w;

    _lastUndo = std::exchange(_undo, {});
    _movement = {};
}

void BaseCoordination::dispose() {
    LeafCycle::dispose();
    _movement = _undo = {};
}

} // namespace vantor
