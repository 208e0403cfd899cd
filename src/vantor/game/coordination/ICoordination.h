#pragma once

#include "vantor/game/coordination/Vector3D.h"
#include "vantor/game/cycle/ICycle.h"

namespace platform {
class DisplayObject;
}

namespace vantor {

/// Where a game object is. Movements are asked for during a step and applied together at the next update: on each
/// axis the largest positive and the largest negative amount count, not the sum.
class ICoordination : public virtual IBasicCycle, public virtual IChange {
public:
    /// The movement that the last update applied.
    virtual const Vector3D& recordMovement() const = 0;
    virtual bool hasMovement() const = 0;
    /// A factor on each step's movement.
    virtual double scaleMovement() const = 0;
    virtual void setScaleMovement(double factor) = 0;
    virtual const Vector3D& currentPosition() const = 0;

    double x() const { return currentPosition().x; }
    double y() const { return currentPosition().y; }
    double z() const { return currentPosition().z; }
    double rotation() const { return currentPosition().w; }
    /// These ask for the difference as a movement, so they take effect at the next update.
    void setX(double value) { moveBy(value - x(), 0, 0); }
    void setY(double value) { moveBy(0, value - y(), 0); }
    void setZ(double value) { moveBy(0, 0, value - z()); }

    virtual bool isMirrorX() const = 0;
    virtual void setMirrorX(bool isMirrored) = 0;
    virtual bool isMirrorY() const = 0;
    virtual void setMirrorY(bool isMirrored) = 0;
    virtual double scaleX() const = 0;
    virtual void setScaleX(double scale) = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleY(double scale) = 0;

    virtual bool isTowardsLeft() const = 0;
    virtual bool isTowardsRight() const = 0;
    virtual bool isTowardsUp() const = 0;
    virtual bool isTowardsDown() const = 0;
    /// The side from which an undo amount pushes, now or at the last update.
    virtual bool hasLeftCollision() const = 0;
    virtual bool hasRightCollision() const = 0;
    virtual bool hasTopCollision() const = 0;
    virtual bool hasBottomCollision() const = 0;
    bool isStickOnGround() const { return !isTowardsUp() && hasBottomCollision(); }
    bool isStickOnWall() const { return !isStickOnGround() && (hasLeftCollision() || hasRightCollision()); }
    bool isFalling() const { return !isTowardsUp() && !isStickOnGround() && !isStickOnWall(); }

    virtual ICoordination* snapTo() const = 0;
    /// How far an undo amount may exceed the movement that it undoes.
    virtual double unmoveTolerance() const = 0;

    /// Takes effect at once and drops the movements asked for. NaN leaves a coordinate as it is.
    virtual void moveTo(double x = NaN, double y = NaN, double z = NaN) = 0;
    virtual void rotateTo(double w = 0) = 0;
    /// The amounts are cut to three decimals.
    virtual void moveBy(double x = 0, double y = 0, double z = 0) = 0;
    virtual void rotateBy(double w = 0) = 0;
    /// Pushes back after a collision. Refused as a whole when an amount does not oppose the last movement or is too
    /// big.
    virtual bool unmoveBy(double x = 0, double y = 0, double z = 0) = 0;

    /// Follows `target` whenever it is farther away than `toleranceRadius`.
    virtual ICoordination* snap(ICoordination* target, double toleranceRadius = 0, bool withMirrorX = true,
                                bool withMirrorY = true, bool withRotation = false, bool withScale = false) = 0;
    virtual ICoordination* setSnapOffset(double x = 0, double y = 0) = 0;
    /// Keeps the present distance from the target as the offset.
    virtual void pinSnapOffset() = 0;
    virtual ICoordination* unsnap() = 0;

    /// The position on the stage, taking it to lie in `container`.
    virtual Point getGlobalPoint(const DisplayObject* container) const = 0;
};

} // namespace vantor
