#include "vantor/game/controllers/TouchController.h"

namespace vantor {

TouchController::TouchController(DisplayObject* displayObject, IKeyRecorder* recorder, std::uint32_t keycode,
                                 bool canHold, bool initConnect)
    : BaseController(recorder, initConnect), _displayObject(displayObject), _keycode(keycode), _canHold(canHold) {}

void TouchController::startListening() {
    _displayObject->addEventListener(TouchEvent::TOUCH, this, &TouchController::onTouch);
}

void TouchController::stopListening() {
    _displayObject->removeEventListener(TouchEvent::TOUCH, this, &TouchController::onTouch);
}

void TouchController::onTouch(TouchEvent& event) {
    // Ends come first: a finger that lands as another lifts would otherwise find the key down and be lost.
    static constexpr std::pair<TouchPhase, void (TouchController::*)(const Touch&)> HANDLERS[] = {
        {TouchPhase::Ended, &TouchController::touchEndedHandler},
        {TouchPhase::Began, &TouchController::touchBeginHandler},
        {TouchPhase::Moved, &TouchController::touchMovedHandler},
        {TouchPhase::Stationary, &TouchController::touchStationaryHandler},
        {TouchPhase::Hover, &TouchController::touchHoverHandler},
    };
    for (const auto& [phase, handler] : HANDLERS) {
        for (const Touch& touch : event.touches) {
            if (touch.phase == phase && touch.isTouching(_displayObject)) {
                (this->*handler)(touch);
            }
        }
    }
}

void TouchController::touchBeginHandler(const Touch&) {
    if (_canHold) {
        _recorder->keyDown(_keycode);
    } else {
        _recorder->keyUp(_keycode);
    }
}

void TouchController::touchEndedHandler(const Touch&) {
    if (_canHold) {
        _recorder->keyUp(_keycode);
    }
}

} // namespace vantor
