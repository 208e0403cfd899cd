#include "vantor/game/controllers/ButtonController.h"

#include "platform/ui/Button.h"

namespace vantor {

ButtonController::ButtonController(Button* button, IKeyRecorder* recorder, std::uint32_t keycode, bool initConnect)
    : BaseController(recorder, initConnect), _button(button), _keycode(keycode) {}

void ButtonController::startListening() {
    _button->addEventListener(Event::TRIGGERED, this, [this] { _recorder->keyUp(_keycode); });
}

void ButtonController::stopListening() {
    _button->removeEventListeners(Event::TRIGGERED, this);
}

} // namespace vantor
