// The ways from screen to screen, and the rules by which a play starts.
#include "cadenzo/Test.h"
#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/d2/GameModes.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/songs/EmbedSongData.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"
#include "cadenzo/desk/screens/AboutScreen.h"
#include "cadenzo/desk/screens/GameScreen.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/game/MissionScript.h"
#include "cadenzo/game/TutorialScript.h"
#include "vantor/display/GUIUtil.h"

namespace cadenzo {

// Needs all four screens, since it reaches into them at once; `createScreens` must have run.
void Test::connectScreens() {
    _mainScreen->btnPlay->addEventListener(Event::TRIGGERED, this, [this] { showScreen(_songListScreen); });
    transitScreen(_songListScreen, _songListScreen->btnBack(), _mainScreen);
    transitBetweenScreens(_mainScreen, _mainScreen->btnAbout, _aboutScreen, _aboutScreen->btnBack());

    _songListScreen->btnNext()->addEventListener(Event::TRIGGERED, this, &Test::startSelectedSong);
    mainStage()->addEventListener(StartQuestResponseBox::EVENT_MISSION_START, this, &Test::startMission);
    // The exit event carries the script that ended, and its type picks the way back. The narrower
    // `MissionScript` is tested first, so a mission returns to the main menu even where it also
    // counts as a `Script`, which leads to the song list.
    _gameScreen->addEventListener(Script::EVENT_GAME_EXIT, this, [this](Event& event) {
        if (event.data.object<MissionScript>()) {
            showScreen(_mainScreen);
        } else if (event.data.object<Script>()) {
            showScreen(_songListScreen);
        }
    });
    // A change of screen asked for while another is under way replaces the one that waits: a play that was made in
    // the meantime would be left on a hidden screen, holding the game clock, and every later Next refused.
    for (EventDispatcher* screen :
         std::initializer_list<EventDispatcher*>{_mainScreen, _songListScreen, _aboutScreen}) {
        screen->addEventListener(ControlEvent::TRANSITION_IN_COMPLETE, this, [this] {
            // A live script on the game screen while another screen has just come in means that
            // the change to the game was overtaken, so it is asked for again. A disposed script no
            // longer calls for the screen.
            if (const IScript* waiting = _gameScreen->gameScript(); waiting && !waiting->isDisposed()) {
                showScreen(_gameScreen);
            }
        });
    }
}

// A play counts from the moment the game screen holds a script, even before that screen is
// visible. The first test covers the start, when the social services may ask before the screens
// are made.
bool Test::isPlaying() const {
    return _gameScreen && _gameScreen->gameScript();
}

// The first rule that fits decides, so the order counts. The tutorial stands ahead of the tests
// for a record and for coins, and can therefore be played without either; other songs need a
// tutorial record and then enough coins. The coins are only checked here, not taken.
void Test::startSelectedSong() {
    // A second press while a script exists must not make another one on the same game screen.
    if (isPlaying()) {
        return;
    }
    const Ref<BaseSongData> song = _songListScreen->selectedSongData();
    if (!song) {
        GUIUtil::createAlertOnIssue(Translation::_LOCALE_SELECT_A_SONG());
    } else if (song->isDRM()) {
        GUIUtil::createAlertNotSupport(Translation::_LOCALE_MESSAGE_DRM_PROTECTED());
    } else if (as<TutorialSongData>(song)) {
        showPlay(make<TutorialScript>(_gameScreen, song, make<SimpleGameMode>()), false);
    } else if (!_songListScreen->instructions2->recorder().hasRecord()) {
        GUIUtil::createAlert(Translation::_LOCALE_COMPLETE_TUTORIAL_FIRST(), GUIUtil::_LOCALE_TITLE_TUTORIAL(),
                             GUIUtil::backButtonList([this] { _songListScreen->chooseTutorial(); }));
    } else if (!PlayerProxy::CURRENT_PROXY()->hasCoin(CoreScript::COIN_SPEND)) {
        GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_NOT_ENOUGH_ENERGY());
    } else {
        showPlay(make<CoreScript>(_gameScreen, song, _songListScreen->selectedGameMode()), true);
    }
}

// A mission skips the tutorial and coin rules of `startSelectedSong`, but still gives way to a
// running play. The quest box comes as the event's data, the start box as its target, and the mode
// from the song list.
void Test::startMission(Event& event) {
    if (!isPlaying()) {
        showPlay(make<MissionScript>(_gameScreen, event.data.object<DailyQuestResponseBox>(),
                                     as<StartQuestResponseBox>(event.target), _songListScreen->selectedGameMode()),
                 false);
    }
}

// The flag is set after the script has been made, so the script's constructor cannot go by it.
void Test::showPlay(CoreScript* script, bool hasExperience) {
    script->hasExperience = hasExperience;
    showScreen(_gameScreen);
}

void Test::reportHandler() {
    showFeedback();
}

} // namespace cadenzo
