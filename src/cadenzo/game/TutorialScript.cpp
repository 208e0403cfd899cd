/*
 * Puts the pages of instructions between the count-down and the play of a song. When the
 * count-down ends, the pages go onto the interface plane, and their close event leads to the base
 * class's own handling of that moment, held back until then. A mode without a tutorial goes
 * straight there.
 */
#include "cadenzo/game/TutorialScript.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/game/PlayHud.h"
#include "cadenzo/game/TutorialPages.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "vantor/display/InterfaceTexts.h"
#include "vantor/game/planes/InterfacePlane.h"

namespace cadenzo {

TutorialScript::TutorialScript(IGameScreen* gameScreen, const BaseSongData* songData, BaseGameMode* gameMode,
                               double passingRatio, double targetCombo)
    : CoreScript(gameScreen, songData, gameMode, passingRatio, targetCombo, true) {
    _showAd = false;
}

void TutorialScript::onCoundDownCompleted() {
    if (!_gameMode->hasTutorial) {
        tutorialCompletedHandler();
        return;
    }
    _instructions = make<TutorialPages>(
        RECORD_TYPE, _gameMode,
        TutorialPages::Subjects{{_tracks[0], _tracks[1]}, {_touches[0], _touches[1]}, _hud->barFailSec()});
    PLANE_UI->addChild(_instructions);
    _instructions->addEventListener(Event::CLOSE, this, &TutorialScript::tutorialCompletedHandler);
}

// Reached without pages when the mode has no tutorial, hence the null check. The listener goes
// first, so that a second close event cannot run the base class's handling again.
void TutorialScript::tutorialCompletedHandler() {
    if (_instructions) {
        _instructions->removeEventListener(Event::CLOSE, this, &TutorialScript::tutorialCompletedHandler);
    }
    CoreScript::onCoundDownCompleted();
    MainSoundManager::stopBGM();
}

void TutorialScript::onTimerCompleted() {
    askToContinue(InterfaceTexts::_LOCALE_WORD_ASK_CONTINUE() + "\n\n" + Translation::_LOCALE_MESSAGE_CONTINUE_ONCE(),
                  InterfaceTexts::_LOCALE_LABEL_TIME_IS_UP(), InterfaceTexts::_LOCALE_WORD_CONTINUE());
}

void TutorialScript::endLesson(bool isVictory) {
    if (complete(isVictory)) {
        trackEvent(TRACK_EVENT_GAME_COMPLETE);
    }
}

// The pages are null if the count-down never ended or the mode has no tutorial.
void TutorialScript::dispose() {
    CoreScript::dispose();
    if (_instructions) {
        _instructions->dispose();
    }
}

} // namespace cadenzo
