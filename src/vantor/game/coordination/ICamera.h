#pragma once

#include "vantor/game/coordination/ICoordination.h"

namespace vantor {

class IBasePlane;

/// Decides which part of its planes a game screen shows.
class ICamera : public virtual ICoordination {
public:
    virtual ICoordination* target() const = 0;
    virtual double screenX() const = 0;
    virtual double screenY() const = 0;
    virtual bool isDelayMovementX() const = 0;
    virtual void setDelayMovementX(bool isDelayed) = 0;
    virtual bool isDelayMovementY() const = 0;
    virtual void setDelayMovementY(bool isDelayed) = 0;

    virtual void focusOn(ICoordination* target) = 0;
    virtual void delayMovement(double x = 0, double y = 0) = 0;
    virtual void setScreenCenter(double x = 0, double y = 0) = 0;
    virtual void setScreenCenterWithRatio(double x = 0, double y = 0) = 0;
    virtual void pan(double amount) = 0;

    /// Called once a frame for each active plane, while the camera is active.
    virtual void applyFocusOnPlane(IBasePlane* plane, bool isDelayX = true, bool isDelayY = true) = 0;
    /// Called once a frame, after the planes.
    virtual void applyTargetPosition() = 0;
};

} // namespace vantor
