/*
 * Copies the mute setting to the mute toggle, if a play has set one, when the screen comes on
 * stage and whenever it is drawn.
 */
#include "cadenzo/desk/screens/GameScreen.h"

#include "vantor/data/settings/SettingManager.h"

namespace cadenzo {

void GameScreen::screenAddedToStageHandler() {
    BaseGameScreen::screenAddedToStageHandler();
    refreshMuteButton();
}

void GameScreen::draw() {
    BaseGameScreen::draw();
    refreshMuteButton();
}

void GameScreen::refreshMuteButton() {
    if (btnMute) {
        btnMute->setIsSelected(SettingManager::CurrentManager()->isVolumeMute());
    }
}

} // namespace cadenzo
