/*
 * Holds the planes of a game and drives them together with an optional camera. `update()` advances
 * the camera and the planes used for collision checks, while `updateScreen()` updates the other
 * planes and shifts all active ones by the camera. `destroy()` empties the screen and clears the
 * flag that lets `init()` run again. Showing the screen takes the theme's background off, and
 * hiding it puts the background back.
 */
#include "vantor/display/screens/game/BaseGameScreen.h"

#include "platform/display/Engine.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/game/coordination/ICamera.h"
#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {
namespace {

DisplayObject* themeBackground() {
    const DefaultTheme* theme = DefaultTheme::CurrentTheme();
    return theme ? theme->currentBackground() : nullptr;
}

} // namespace

BaseGameScreen::BaseGameScreen(std::string name, ICamera* camera) : BaseScreen(std::move(name)), _camera(camera) {
    if (camera) {
        camera->init();
    }
}

void BaseGameScreen::setGameScript(IScript* script) {
    // One live script cannot replace another: the old one is paused and stays set. Null, the same
    // script, or a successor to a disposed one is accepted.
    if (script && _gameScript && script != _gameScript && !_gameScript->isDisposed()) {
        _gameScript->pauseGame();
        throw Error("Need clear script in the game screen first.");
    }
    _gameScript = script;
}

IBasePlane* BaseGameScreen::addPlane(IBasePlane* plane, bool touchable) {
    auto* container = as<DisplayObjectContainer>(plane);
    if (!container) {
        return nullptr;
    }
    // A plane belongs to one screen at a time. This takes it from whichever screen holds it, this
    // one included, so adding it twice does not list it twice.
    removePlane(plane);
    addChild(container);
    plane->setShowIn(this);
    _planeList.emplace_back(plane);
    container->setTouchable(touchable);
    return plane;
}

IBasePlane* BaseGameScreen::removePlane(IBasePlane* plane) {
    auto* container = as<DisplayObjectContainer>(plane);
    if (!container || !plane->showIn()) {
        return nullptr;
    }
    if (plane->showIn() != this) {
        return plane->showIn()->removePlane(plane);
    }
    if (swapRemove(_planeList, plane)) {
        removeChild(container);
        plane->setShowIn(nullptr);
    }
    return plane;
}

bool BaseGameScreen::startShowAnimation() {
    if (DisplayObject* background = themeBackground()) {
        background->removeFromParent();
    }
    return BaseScreen::startShowAnimation();
}

double BaseGameScreen::startHideAnimation() {
    // Index 0 puts the background behind everything else on the stage. One that is already there
    // is not moved.
    if (DisplayObject* background = themeBackground(); background && !background->stage()) {
        mainStage()->addChildAt(background, 0);
    }
    return BaseScreen::startHideAnimation();
}

void BaseGameScreen::init() {
    if (std::exchange(_isInited, true)) {
        return;
    }
    _isActivated = true;
    _isDisposed = false;
    visitBackwards(_planeList, [](IBasePlane* plane) { plane->init(); });
}

bool BaseGameScreen::update() {
    if (_camera) {
        _camera->update();
    }
    updatePlanes(Pass::Collision);
    return true;
}

void BaseGameScreen::updateScreen() {
    if (!_isActivated) {
        return;
    }
    updatePlanes(Pass::Display);
    // Applied after the pass, so that all planes are shifted against the same camera target.
    if (_camera) {
        _camera->applyTargetPosition();
    }
}

bool BaseGameScreen::hasActiveCamera() const {
    return _camera && _camera->isActivated();
}

void BaseGameScreen::updatePlanes(Pass pass) {
    const bool appliesCamera = pass == Pass::Display && hasActiveCamera();
    visitBackwards(_planeList, [&](IBasePlane* plane) {
        // Called in every pass, so that a plane added after the screen's own `init()` is started
        // too. A plane's `init()` must therefore bear repeated calls.
        plane->init();
        if (plane->isDisposed()) {
            // This shortens the list during the visit, so the walk must cope with losing its
            // current entry.
            removePlane(plane);
            return;
        }
        if (!plane->isActivated()) {
            return;
        }
        // A plane with the flag set matches the collision pass (true == true), one without it the
        // display pass (false == false), so each is updated in one of the two.
        if (plane->forCollisionCheck() == (pass == Pass::Collision)) {
            plane->update();
        }
        if (appliesCamera) {
            _camera->applyFocusOnPlane(plane, _camera->isDelayMovementX(), _camera->isDelayMovementY());
        }
    });
}

void BaseGameScreen::focusCameraImmediately(ICycle* boundary) {
    if (_camera) {
        // The target is applied before the boundary and the camera update, so both work from the
        // new position.
        _camera->applyTargetPosition();
    }
    if (boundary) {
        boundary->update();
    }
    if (_camera) {
        _camera->update();
    }
    if (!hasActiveCamera()) {
        return;
    }
    visitBackwards(_planeList, [this](IBasePlane* plane) {
        plane->init();
        if (!plane->isDisposed()) {
            // Both delays are off, so planes jump into place at once. Inactive planes are moved as
            // well, unlike in `updatePlanes`.
            _camera->applyFocusOnPlane(plane, false, false);
        }
    });
}

void BaseGameScreen::dispose() {
    _isDisposed = true;
    BaseScreen::dispose();
}

bool BaseGameScreen::destroy(bool validateDispose) {
    _isInited = false;
    _isActivated = false;
    _isDisposed = true;
    visitBackwards(_planeList, [=](IBasePlane* plane) { plane->destroy(validateDispose); });
    _planeList.clear();
    if (_camera) {
        // The camera is kept and set up afresh, ready for the next `init()`.
        _camera->init();
    }
    removeAllPopUps(true);
    removeChildren(0, -1, true);
    // With the script let go, `setGameScript` accepts a new one.
    _gameScript = nullptr;
    return true;
}

} // namespace vantor
