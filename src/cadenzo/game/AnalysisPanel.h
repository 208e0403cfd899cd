#pragma once

#include "cadenzo/Prelude.h"
#include "platform/tween/Juggler.h"
#include "platform/ui/Button.h"

namespace vantor {
class GUIDesigner;
}

namespace cadenzo {

class BaseGameMode;

/// What the player sees and hears while a song is being analysed, and then the choice between Ready and Back.
class AnalysisPanel : public Sprite {
public:
    AnalysisPanel(const std::string& songTitle, const BaseGameMode* gameMode, std::function<void()> onReady,
                  std::function<void()> onBack);

    /// Shows the two buttons, with a chime in place of the music.
    void showChoice();
    /// Calls off a loading loop that has not started yet.
    void dispose() override;

private:
    void addText(const char* area, const std::string& text, const char* style);

    Ref<GUIDesigner> _designer;
    Ref<Button> _btnBack;
    Ref<Button> _btnReady;
    Ref<DelayedCall> _startLoop;
};

} // namespace cadenzo
