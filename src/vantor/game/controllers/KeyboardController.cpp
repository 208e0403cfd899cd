#include "vantor/game/controllers/KeyboardController.h"

#include "platform/core/Runtime.h"

namespace vantor {

void KeyboardController::startListening() {
    Runtime& runtime = Runtime::current();
    runtime.addEventListener(KeyboardEvent::KEY_DOWN, this,
                             [this](KeyboardEvent& event) { _recorder->keyDown(event.keyCode); });
    runtime.addEventListener(KeyboardEvent::KEY_UP, this,
                             [this](KeyboardEvent& event) { _recorder->keyUp(event.keyCode); });
}

void KeyboardController::stopListening() {
    Runtime::current().removeEventListeners({}, this);
}

} // namespace vantor
