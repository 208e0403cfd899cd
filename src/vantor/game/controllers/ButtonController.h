#pragma once

#include "vantor/game/controllers/BaseController.h"

namespace platform {
class Button;
}

namespace vantor {

/// Reports each trigger of a button as a one-shot release of a game key.
class ButtonController : public BaseController {
public:
    ButtonController(Button* button, IKeyRecorder* recorder, std::uint32_t keycode, bool initConnect = true);

protected:
    void startListening() override;
    void stopListening() override;

private:
    Ref<Button> _button;
    std::uint32_t _keycode;
};

} // namespace vantor
