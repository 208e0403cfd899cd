#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/ToggleButton.h"
#include "vantor/display/screens/game/BaseGameScreen.h"

namespace cadenzo {

/// The screen that hosts a play.
class GameScreen : public BaseGameScreen {
public:
    explicit GameScreen(std::string name) : BaseGameScreen(std::move(name)) {}

    /// If a play sets one, it is kept in step with the mute setting.
    Ref<ToggleButton> btnMute;

protected:
    void screenAddedToStageHandler() override;
    void draw() override;

private:
    void refreshMuteButton();
};

} // namespace cadenzo
