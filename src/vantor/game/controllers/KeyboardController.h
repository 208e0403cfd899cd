#pragma once

#include "vantor/game/controllers/BaseController.h"

namespace vantor {

/// Reports every key of the window under its own key code.
class KeyboardController : public BaseController {
public:
    using BaseController::BaseController;

protected:
    void startListening() override;
    void stopListening() override;
};

} // namespace vantor
