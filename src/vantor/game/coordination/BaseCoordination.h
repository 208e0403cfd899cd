#pragma once

#include "vantor/game/coordination/ICoordination.h"
#include "vantor/game/cycle/LeafCycle.h"

namespace vantor {

/// The coordination of an ordinary game object.
class BaseCoordination : public LeafCycle, public virtual ICoordination {
public:
    static inline bool SKIP_UNMOVE_X_VALIDATION = false;
    static inline bool SKIP_UNMOVE_Y_VALIDATION = false;
    static inline bool SKIP_UNMOVE_Z_VALIDATION = true;
    /// The smallest movement that counts as a direction.
    static inline double DIFFERENCE_TOLERANCE = 0.0001;

    explicit BaseCoordination(double x = 0, double y = 0, double z = 0, double w = 0);

    const Vector3D& recordMovement() const override { return _recordMovement; }
    bool hasMovement() const override { return _hasTriggerMoveTo || _hasMovement; }
    double scaleMovement() const override { return _scaleMovement; }
    void setScaleMovement(double factor) override { _scaleMovement = factor; }
    const Vector3D& currentPosition() const override { return _currentPosition; }

    bool isMirrorX() const override { return _isMirrorX; }
    void setMirrorX(bool isMirrored) override { setDimension(_isMirrorX, isMirrored); }
    bool isMirrorY() const override { return _isMirrorY; }
    void setMirrorY(bool isMirrored) override { setDimension(_isMirrorY, isMirrored); }
    double scaleX() const override { return _scaleX; }
    void setScaleX(double scale) override { setDimension(_scaleX, scale); }
    double scaleY() const override { return _scaleY; }
    void setScaleY(double scale) override { setDimension(_scaleY, scale); }

    bool isTowardsLeft() const override { return _recordMovement.x <= -DIFFERENCE_TOLERANCE; }
    bool isTowardsRight() const override { return _recordMovement.x >= DIFFERENCE_TOLERANCE; }
    bool isTowardsUp() const override { return _recordMovement.y <= -DIFFERENCE_TOLERANCE; }
    bool isTowardsDown() const override { return _recordMovement.y >= DIFFERENCE_TOLERANCE; }
    bool hasLeftCollision() const override { return _lastUndo.positive.x > 0 || _undo.positive.x > 0; }
    bool hasRightCollision() const override { return _lastUndo.negative.x < 0 || _undo.negative.x < 0; }
    bool hasTopCollision() const override { return _lastUndo.positive.y > 0 || _undo.positive.y > 0; }
    bool hasBottomCollision() const override { return _lastUndo.negative.y < 0 || _undo.negative.y < 0; }

    ICoordination* snapTo() const override { return _snap.target; }
    double unmoveTolerance() const override { return 10; }

    bool hasChanged() const override {
        return _hasDimensionChanged || _hasDimensionChangedBeforeUpdate || hasMovement();
    }
    /// Throws: a coordination works this out itself.
    void setChanged(bool hasChanged) override;

    void moveTo(double x = NaN, double y = NaN, double z = NaN) override;
    void rotateTo(double w = 0) override;
    void moveBy(double x = 0, double y = 0, double z = 0) override;
    void rotateBy(double w = 0) override { _movement.stack({.w = w}); }
    bool unmoveBy(double x = 0, double y = 0, double z = 0) override;

    ICoordination* snap(ICoordination* target, double toleranceRadius = 0, bool withMirrorX = true,
                        bool withMirrorY = true, bool withRotation = false, bool withScale = false) override;
    ICoordination* setSnapOffset(double x = 0, double y = 0) override;
    void pinSnapOffset() override;
    ICoordination* unsnap() override;

    Point getGlobalPoint(const DisplayObject* container) const override;

    /// The position, the rotation and `scaleMovement` stay.
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;

private:
    /// The largest amounts asked for in either direction.
    struct Extremes {
        void stack(const Vector3D& amount);
        void empty(bool resetPosition, bool resetAngle);

        StackVector3D positive;
        StackVector3D negative;
    };

    struct Snap {
        Weak<ICoordination> target;
        double toleranceRadius = 0;
        bool withMirrorX = false;
        bool withMirrorY = false;
        bool withRotation = false;
        bool withScale = false;
    };

    template <class T>
    void setDimension(T& field, T value) {
        _hasDimensionChanged |= std::exchange(field, value) != value;
    }

    bool canUndo(double undo, double movement) const;
    void follow(const ICoordination& target);
    void applyStacks();

    Vector3D _currentPosition;
    Vector3D _recordMovement;
    Extremes _movement;
    Extremes _undo;
    Extremes _lastUndo;
    Snap _snap;
    Point _snapOffset;
    double _scaleMovement = 1;
    double _scaleX = 1;
    double _scaleY = 1;
    bool _isMirrorX = false;
    bool _isMirrorY = false;
    bool _hasTriggerMoveTo = true;
    bool _hasMovement = true;
    bool _hasDimensionChanged = true;
    bool _hasDimensionChangedBeforeUpdate = true;
};

} // namespace vantor
