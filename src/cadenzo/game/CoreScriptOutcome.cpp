// What a missed note does to a play, and how a play ends.
#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/BaseSongData.h"
#include "cadenzo/desk/components/QuickAnimateUtils.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/game/Backdrops.h"
#include "cadenzo/game/CoreScript.h"
#include "cadenzo/game/PlayHud.h"
#include "cadenzo/game/TutorialScript.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/game/properties/CounterProperty.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/ad/AdNetworkManager.h"

namespace cadenzo {

namespace {

constexpr unsigned FREEZE_BUDGET_SECONDS = 1;
/// A miss that breaks a longer combo than this refills the budget.
constexpr double REFILLING_COMBO = 20;
/// A freeze that is over sooner is not held against the player.
constexpr double FORGIVEN_SECONDS = 0.034;

// After the end of the play.
constexpr double VICTORY_FLASH_DELAY = 1.5;
// Also the time given to the failure's curtain, so a change here moves both the fade and the
// dialog that follows it.
constexpr double RESULT_DELAY = 2;
// Half a second after the result dialog, which itself comes half a second after the flash.
constexpr double FANFARE_DELAY = 2.5;

void showVictoryTransition() {
    const auto flash = QuickAnimateUtils::createSpot(50, 30);
    flash->setPosition(mainStage()->stageWidth() / 2, mainStage()->stageHeight() / 2);
    flash->setTouchable(false);
    QuickAnimateUtils::animateGlow(flash, 0.7);
}

void playVictorySound() {
    MainSoundManager::playSFX(MainSoundManager::SFX_Win);
}

/// The curtain also takes every tap.
void fadeToBlack() {
    const auto curtain = QuickAnimateUtils::createRect(mainStage()->stageWidth(), mainStage()->stageHeight(), 0.1, 0);
    curtain->setTouchable(true);
    QuickAnimateUtils::animateGlow(curtain, RESULT_DELAY, 1, 1, 1);
}

} // namespace

// Must run before the hud is built, since the hud is handed this counter. Its completion callback
// is the only link from a spent budget to the question or the failure.
void CoreScript::createFailCounter() {
    _proFailSec = make<CounterProperty>(timer(), 0, 0, FREEZE_BUDGET_SECONDS, -1, 1, false);
    _proFailSec->setToStringFunc(CounterProperty::buildToStringInSMFunc(_proFailSec));
    _proFailSec->onCountDownCompletedFunc = tied(this, [this] { onTimerCompleted(); });
    addPreCycle(_proFailSec);
}

// A second miss during a freeze changes nothing, and neither does one after the end. The combo is
// read at this moment: 21 refills the budget, 20 leaves what remains of it. A caller that cleared
// the combo first would lose the player that refill.
void CoreScript::freezeGameplay() {
    if (_isFreeze || _isCompleted) {
        return;
    }
    _songData->pauseSound();
    _hud->showFreeze(true);
    _proFailSec->start(_statResult->totalCombo->value() > REFILLING_COMBO);
    // Read after the start, so that it includes a refill; unfreezeGameplay measures the length of
    // the freeze from it.
    _startCountdownValue = _proFailSec->value();
    _isFreeze = _isJustFreeze = true;
    ++_numFreeze;
}

// While the question is open, a hit cannot end the freeze. Otherwise the budget used decides: from
// 0.60 to 0.58 is 0.02, so the freeze is struck from the count, while from 0.60 to 0.50 it stays
// and also counts as a mistake.
void CoreScript::unfreezeGameplay(bool fromContinue) {
    if (!_isFreeze || _contAlert || _isCompleted) {
        return;
    }
    liftFreeze();
    // A continue has to skip the subtraction, because the budget has been refilled by then: 0.6 at
    // the start less 1 now is -0.4, which would pass as a forgiven freeze.
    if (!fromContinue && _startCountdownValue - _proFailSec->value() < FORGIVEN_SECONDS) {
        --_numFreeze;
    } else {
        ++_numFreezeByMistake;
    }
}

// Touches neither the counts nor the alert, which is why a victory can use it where
// unfreezeGameplay would refuse.
void CoreScript::liftFreeze() {
    _songData->resumeSound();
    _hud->showFreeze(false);
    _proFailSec->pause();
    _isFreeze = false;
}

// The first time the budget runs out the player is asked; the second time the play is lost without
// a question, as `_counter` is then 1.
void CoreScript::onTimerCompleted() {
    if (_counter > 0) {
        showFailure();
        return;
    }
    const std::string label = GUIUtil::_LOCALE_WORD_CONTINUE() + "\n" + std::to_string(CONT_COIN_SPEND) + " " +
                              Translation::_LOCALE_WORD_ENERGY();
    askToContinue(GUIUtil::_LOCALE_WORD_ASK_CONTINUE() + "\n", GUIUtil::_LOCALE_LABEL_TIME_IS_UP() + "!", label,
                  createIcon("icons/energy", 0.4));
}

void CoreScript::askToContinue(const std::string& message, const std::string& title, const std::string& continueLabel,
                               DisplayObject* continueIcon) {
    if (!_isFreeze) {
        return;
    }
    // Counted when the question is put, not when it is answered or paid for. From here until
    // continuePlay clears it, `_contAlert` also holds the freeze in place.
    ++_counter;
    _contAlert = GUIUtil::createAlert(message, title,
                                      {{GUIUtil::_LOCALE_LABEL_NO(), tied(this, [this] { showFailure(); })},
                                       {continueLabel, tied(this, [this] { onContinue(); }), continueIcon}});
}

void CoreScript::onContinue() {
    if (spendContCoin()) {
        continuePlay();
        return;
    }
    // The new alert takes the old one's place in `_contAlert`, so the play stays frozen and its
    // single button leads to the failure.
    _contAlert =
        GUIUtil::createAlert(Translation::_LOCALE_MESSAGE_NOT_ENOUGH_ENERGY(), GUIUtil::_LOCALE_LABEL_GAME_OVER(),
                             {{GUIUtil::_LOCALE_LABEL_BACK_TO_MENU(), tied(this, [this] { showFailure(); })}});
}

bool CoreScript::spendContCoin() {
    return PlayerProxy::CURRENT_PROXY()->spendCoin(CONT_COIN_SPEND);
}

// The notes are expired while the play is still frozen, so a miss among them cannot begin a new
// freeze: freezeGameplay returns at once. The first anchor is dropped because it was one of those
// notes. The alert must be cleared before the last line, or unfreezeGameplay would return without
// doing anything.
void CoreScript::continuePlay() {
    _proFailSec->reset();
    for (BaseGameTrack* lane : _tracks) {
        lane->expireAllUnhitBeats();
    }
    _firstAnchor.reset();
    _contAlert.reset();
    unfreezeGameplay(true);
}

void CoreScript::showCongrad() {
    finish(true);
}

void CoreScript::showFailure() {
    finish(false);
}

// What follows `complete` happens once per play, even if a win and a failure are both reported.
// Subclasses that override showCongrad or showFailure do not get the advert, the `HAS_PLAYED` mark
// or the event unless they call the base version.
void CoreScript::finish(bool isVictory) {
    if (!complete(isVictory)) {
        return;
    }
    HAS_PLAYED = true;
    if (_showAd && AdNetworkManager::hasManager()) {
        AdNetworkManager::CURRENT_MANAGER()->requestAdType(isVictory ? "game_win" : "game_lose");
    }
    trackEvent(isVictory ? TRACK_EVENT_GAME_COMPLETE : TRACK_EVENT_GAME_FAIL);
}

bool CoreScript::complete(bool isVictory) {
    // Before anything that can fail, so that a play never ends twice.
    if (std::exchange(_isCompleted, true)) {
        return false;
    }
    // No menu is open; the flag is set to block pauseMenuHandler and resumeGame, so that nothing
    // sets a finished play going again.
    _isPauseMenuShown = true;
    _statResult->close();
    // Only a failure stops the play. After a victory the steps go on behind the flash, while
    // `_isCompleted` keeps update from spawning notes.
    if (!isVictory) {
        pauseGame();
    } else if (_isFreeze) {
        // The music's last second has come first; there is nothing left to continue.
        liftFreeze();
        if (_contAlert) {
            _contAlert->close();
        }
    }

    if (hasExperience) {
        guarded([isVictory] { PlayerProxy::CURRENT_PROXY()->addExperience(isVictory ? EXP_CONGRAD : EXP_FAILURE); });
    }
    // The result is scheduled before it is saved, so trouble with the storage cannot keep the
    // dialog from coming.
    presentResult(isVictory);
    try {
        saveResult(isVictory);
    } catch (const IOError& error) {
        // The player has been told, and still gets to see the result.
        trace("[WARNING] {}", error.what());
    }
    return true;
}

void CoreScript::saveResult(bool /*isVictory*/) {
    SaveSlotManager::CURRENT_MANAGER()->saveFileRecord(_songData->url(), _gameMode, _statResult);
}

void CoreScript::presentResult(bool isVictory) {
    // On the interface's clock: after a failure the play's own stands still.
    const auto after = [this](double seconds, std::function<void()> step) {
        // The interface's juggler keeps running when the player leaves the play, so each step
        // first checks that the play still exists in a usable state.
        mainJuggler()->delayCall(this, seconds, [this, step] {
            if (!isDisposed()) {
                step();
            }
        });
    };
    // A victory flashes at 1.5 seconds, shows its dialog at 2 and plays its sound at 2.5. A
    // failure starts its curtain and first sound at once, and the curtain holds off taps until the
    // dialog comes.
    if (isVictory) {
        after(VICTORY_FLASH_DELAY, showVictoryTransition);
        after(RESULT_DELAY, [this] { showCompletionBox(); });
        after(FANFARE_DELAY, playVictorySound);
    } else {
        fadeToBlack();
        MainSoundManager::playSFX(MainSoundManager::SFX_Loss_Static);
        after(RESULT_DELAY, [this] { showFailureBox(); });
    }
}

void CoreScript::showCompletionBox() {
    showResultBox(true);
}

void CoreScript::showFailureBox() {
    MainSoundManager::playSFX(MainSoundManager::SFX_Loss);
    showResultBox(false);
}

void CoreScript::showResultBox(bool isVictory) {
    try {
        // The backdrop is passed as a function rather than as a finished object, so the choice is
        // made here and the building is left to the dialog.
        make<CompletionResponseBox>(nullptr, nullptr, this, isVictory)
            ->show(true, isVictory ? createCongradBackgroundFunc : createFailureBackgroundFunc);
    } catch (const std::exception& error) {
        // Without the dialog there would be no way out of the play.
        trace("[WARNING] The result cannot be shown: {}", error.what());
        exitGame();
    }
}

void CoreScript::trackEvent(const std::string& type) {
    FacebookAnalytics::track(type, getTrackInfo(type, {}));
}

// Adds to the map it is given, and by type: a failure gets its progress, both ends get the song,
// and the start and both ends get the mode's settings. Any other type comes back unchanged.
Value::Map CoreScript::getTrackInfo(const std::string& type, Value::Map info) {
    const bool isFailure = type == TRACK_EVENT_GAME_FAIL;
    const bool isEnd = isFailure || type == TRACK_EVENT_GAME_COMPLETE;
    if (isFailure) {
        // True once the question about continuing has been put, whether or not the player paid to
        // go on.
        info["hasFailOnce"] = _counter > 0;
        // A whole percentage: 45 successes out of 60 give 75.
        info["progress"] =
            toInt32(_statResult->currentSuccessInteraction() / _statResult->totalInteraction->maximum() * 100);
    }
    if (isEnd) {
        const bool isTutorial = as<TutorialScript>(this) != nullptr;
        info["isTutorial"] = isTutorial;
        // The tutorial is reported without its song's title, length and number of beats; its mode
        // settings are still added below.
        if (!isTutorial) {
            info["songTitle"] = songTitle();
            info["songDuration"] = songDuration();
            info["numBeats"] = _songData->numBeats();
        }
    }
    if (isEnd || type == TRACK_EVENT_GAME_START) {
        info["numTracks"] = _gameMode->numTrack();
        info["speed"] = _gameMode->codeSpeed();
        info["difficulty"] = _gameMode->actualDifficulty();
        info["intenseSetting"] = _gameMode->intenseSetting();
        info["isIntense"] = _songData->isIntense();
    }
    return info;
}

} // namespace cadenzo
