#pragma once

#include "vantor/display/screens/IBaseScreen.h"
#include "vantor/game/planes/IBasePlane.h"

namespace vantor {

class ICamera;
class IScript;

/// The screen on which a play runs; to its script it is one more cycle.
class IGameScreen : public virtual IBaseScreen, public virtual ICycle {
public:
    virtual const std::vector<Ref<IBasePlane>>& planeList() const = 0;
    virtual ICamera* camera() const = 0;
    virtual IScript* gameScript() const = 0;
    /// While the screen holds another script that is not disposed, this pauses that one and throws.
    virtual void setGameScript(IScript* script) = 0;

    /// Puts the plane on top, taking it from any other screen. Both answer null for a plane that is no container.
    virtual IBasePlane* addPlane(IBasePlane* plane, bool touchable = false) = 0;
    virtual IBasePlane* removePlane(IBasePlane* plane) = 0;
    /// Moves the planes to where the camera looks, without its delay.
    virtual void focusCameraImmediately(ICycle* boundary = nullptr) = 0;
    /// Once in a rendered frame, after its last step: updates the display planes.
    virtual void updateScreen() = 0;
};

} // namespace vantor
