#pragma once

#include "vantor/display/screens/BaseScreen.h"
#include "vantor/game/script/IScript.h"

namespace vantor {

/// Holds the planes of a play, and has its script start and end with its time on the stage. One screen serves every
/// play: being destroyed only empties it. The theme's background is hidden while it is shown.
class BaseGameScreen : public BaseScreen, public virtual IGameScreen {
public:
    explicit BaseGameScreen(std::string name, ICamera* camera = nullptr);

    const std::vector<Ref<IBasePlane>>& planeList() const override { return _planeList; }
    ICamera* camera() const override { return _camera; }
    IScript* gameScript() const override { return _gameScript; }
    void setGameScript(IScript* script) override;

    IBasePlane* addPlane(IBasePlane* plane, bool touchable = false) override;
    IBasePlane* removePlane(IBasePlane* plane) override;
    void focusCameraImmediately(ICycle* boundary = nullptr) override;
    void updateScreen() override;

    bool startShowAnimation() override;
    double startHideAnimation() override;

    bool isInited() const override { return _isInited; }
    bool isDisposed() const override { return _isDisposed; }
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }
    IRegistry* registry() const override { return _registry; }
    void setRegistry(IRegistry* registry) override { _registry = registry; }

    void init() override;
    /// One step: the camera and the collision planes.
    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

protected:
    ITransitionListener* listener() const override { return _gameScript; }

private:
    enum class Pass { Collision, Display };

    bool hasActiveCamera() const;
    void updatePlanes(Pass pass);

    bool _isInited = false;
    bool _isDisposed = false;
    bool _isActivated = true;
    Ref<ICamera> _camera;
    /// The script also holds the screen, as one of its cycles, until either of them is destroyed.
    Ref<IScript> _gameScript;
    Weak<IRegistry> _registry;
    std::vector<Ref<IBasePlane>> _planeList;
};

} // namespace vantor
