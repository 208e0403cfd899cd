#pragma once

#include "vantor/game/shapes/FrameCollection2D.h"

namespace vantor {

/// The colliders of a game object. Its children are display objects that are `ICollider`s, and it keeps their
/// rectangles in its plane's coordinates.
class ColliderCollection2D : public FrameCollection2D {
public:
    using FrameCollection2D::FrameCollection2D;

    /// Whether `resetAllDimensions` has run since the last update.
    bool hasResetAllDimensions() const { return _hasResetAllDimensions; }
    void resetAllDimensions();

    /// A child that is no collider is an `ArgumentError`.
    void addChildAt(DisplayObject* child, int index) override;
    bool update() override;

protected:
    bool shouldFollow() const override { return snapTo() && snapTo()->hasChanged() && snapTo()->hasMovement(); }
    void refreshRect() override;
    void onActivationChanged(bool isActivated) override;

private:
    bool _hasResetAllDimensions = false;
};

} // namespace vantor
