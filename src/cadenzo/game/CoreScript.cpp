// Building a play, loading it and running its frames. Its freezes and its end are in CoreScriptOutcome.cpp.
#include "cadenzo/game/CoreScript.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Positions.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/BaseSongData.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "cadenzo/game/AnalysisPanel.h"
#include "cadenzo/game/Backdrops.h"
#include "cadenzo/game/HitEffects.h"
#include "cadenzo/game/PlayHud.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/SWFLoadingProgress.h"
#include "vantor/game/controllers/TouchController.h"
#include "vantor/game/coordination/BaseCoordination.h"
#include "vantor/game/cycle/pool/RecycleUtils.h"
#include "vantor/game/func/FuncLoaderManager.h"
#include "vantor/game/particles/ParticleEmitter.h"
#include "vantor/game/planes/InterfacePlane.h"
#include "vantor/game/properties/CounterProperty.h"
#include "vantor/game/recorders/TouchRecorder.h"
#include "vantor/game/timers/GameTweenDriver.h"
#include "vantor/game/timers/Timer.h"
#include "vantor/util/Statistic.h"

#include <algorithm>

namespace cadenzo {

namespace {

// At this step a second of play is 50 steps, however many frames are drawn in it.
constexpr double STEP_SECONDS = 0.02;
/// However long a frame took, the play catches up with its music.
constexpr int NO_CATCH_UP_LIMIT = 0;
// The test is strict: 249 beats bring the alert, 250 do not. It only warns, and the song can still
// be played.
constexpr unsigned MIN_BEATS = 250;
constexpr unsigned FRAMES_PER_MUSIC_END_TEST = 40;
constexpr double PROGRESS_EASE_SECONDS = 5;

} // namespace

// Each entry holds one character per lane, so the table runs from three lanes to six, and the
// space in the five-lane entry is a key of its own. The entries have to match MIN_TRACKS to
// MAX_TRACKS one by one, or the index picks the wrong keys or leaves the table. Any other count
// gives an empty view, for which createTrack binds no keys.
std::string_view CoreScript::laneKeys(unsigned numTrack) {
    constexpr std::string_view KEYS[] = {"F J", "DFJK", "DF JK", "SDFJKL"};
    const bool isOffered = numTrack >= BaseGameMode::MIN_TRACKS && numTrack <= BaseGameMode::MAX_TRACKS;
    return isOffered ? KEYS[numTrack - BaseGameMode::MIN_TRACKS] : std::string_view();
}

// The clone lets onCreated point the song at this script and initialise it without touching the
// caller's object. The stat object receives `this` while later members, such as the recorder and
// the lanes, do not exist yet, so its constructor must not reach for them.
CoreScript::CoreScript(IGameScreen* gameScreen, const BaseSongData* songData, BaseGameMode* gameMode,
                       double passingRatio, double targetCombo, bool isPlayerReady)
    : Script(make<Timer>(STEP_SECONDS, NO_CATCH_UP_LIMIT), gameScreen), _songData(songData->clone()),
      _gameMode(gameMode), _statResult(make<GameStat>(this, passingRatio)), _recorder(make<TouchRecorder>(timer())),
      _isPlayerReady(isPlayerReady), _targetCombo(targetCombo),
      _laneChooser(static_cast<int>(gameMode->numTrack()), gameMode->hasRandomTrack()) {}

// The order matters. The song knows its script before it is initialised and asked for its loaders.
// The planes and the fail counter come before the hud, which is built from them, and the lanes
// come last because they are put on the planes.
void CoreScript::onCreated() {
    Script::onCreated();
    _songData->script = this;
    _songData->init();
    _scriptLoader = make<FuncLoaderManager>(_songData->getLoaders());

    _gameMode->setupSpeed();
    _statResult->multiplierDifficulties = _gameMode->multiplier();
    addPreCycle(make<GameTweenDriver>(timer()));
    addPreCycle(_statResult);
    addCompleteCycle(_recorder);
    trackEvent(TRACK_EVENT_GAME_START);

    Sprite* background = createPlanes();
    createFailCounter();
    _hud = make<PlayHud>(this, PLANE_UI, background, _proFailSec, _targetCombo);
    createLoadingDisplay();
    for (unsigned index = 0; index < _gameMode->numTrack(); ++index) {
        createTrack(index);
    }
}

Sprite* CoreScript::createPlanes() {
    const auto add = [this](auto plane, bool touchable = false) {
        _screen->addPlane(plane, touchable);
        return plane;
    };
    // Only the lanes, prolongs, beats and touch areas get this scale. The effect plane is fixed at
    // 1, so whatever is shown there has to allow for the difference itself.
    const double scale = Positions::SCALE();
    const Ref<GUIDesigner> designer = PlayHud::createDesigner();
    PLANE_TRACKS = add(make<BasePlane>(scale, 0, 0));
    PLANE_PROLONG = add(make<BasePlane>(scale, 0, 0));
    PLANE_BEATS = add(make<BasePlane>(scale, 0, 0));
    PLANE_TOUCH = add(make<InterfacePlane>(designer, this, _recorder, scale), true);
    PLANE_EFFECT = add(make<BasePlane>(1, 0, 0));
    PLANE_UI = add(make<InterfacePlane>(designer, this, nullptr), true);

    // The background goes in at index 0, beneath the foreground that the hit effects draw on. It
    // is returned as a bare pointer, so once this function ends it is the plane, not the local
    // Ref, that keeps it alive.
    const Ref<Sprite> background = _gameMode->createBg();
    PLANE_TRACKS->addChildAt(background, 0);
    const auto foreground = make<Sprite>();
    PLANE_TRACKS->addChild(foreground);
    _hitEffects = make<HitEffects>(this, foreground);

    const auto dots = make<ParticleEmitter>(timer(), this, make<BaseCoordination>(), PLANE_PROLONG);
    dots->setSetting(_gameMode->createBGParticleSetting());
    dots->cacheVariateSource();
    addGameObject(dots);
    return background;
}

void CoreScript::createLoadingDisplay() {
    const auto display = make<SWFLoadingProgress>(assetPath("movies/loading.xml"));
    // The movie is shown at twice the stage's scale but never enlarged: a scale of 0.4 gives 0.8,
    // and anything from 0.5 up gives 1.
    const double movieScale = std::min(1.0, 2 * Positions::SCALE());
    display->initProperties = {{"scaleX", movieScale}, {"scaleY", movieScale}};
    _loadProgressBar = display;
    if (!_isPlayerReady) {
        createSamplesOnProgress();
    }
}

// An override that does not call this version leaves `_analysisPanel` null, and offerReady uses
// the panel without a test. That is harmless only when the play starts with the player ready,
// since offerReady is then not called.
void CoreScript::createSamplesOnProgress() {
    _analysisPanel = make<AnalysisPanel>(songTitle(), _gameMode, tied(this, [this] { playerReadyHandler(); }),
                                         tied(this, [this] { exitGame(); }));
    _loadProgressBar->setBackgroundSkin(createAnalysisBackground());
    _loadProgressBar->autoFillBackgroundSkin = true;
    _loadProgressBar->addChild(_analysisPanel);
}

// Each lane owns one bit: lane 0 has keycode 1, lane 1 has 2, lane 3 has 8. The recorder, the
// touch controller and the lane must all get the same one, or a touch would not reach its lane.
// Lanes have to be created in ascending order, because addAnchorToTrack takes a lane's place in
// `_tracks` for its index.
void CoreScript::createTrack(unsigned index) {
    const std::uint32_t keycode = 1U << index;
    const auto lane = make<BaseGameTrack>(timer(), this, _recorder, keycode, make<BaseCoordination>(), PLANE_TRACKS,
                                          PLANE_BEATS, PLANE_PROLONG, PLANE_PROLONG, _gameMode, _statResult);
    const Ref<Quad> touchArea = _gameMode->getTouchIndex(index);
    PLANE_TOUCH->addChild(touchArea);
    if (const std::string_view keys = laneKeys(_gameMode->numTrack()); index < keys.size()) {
        mainStage()->bindKey(touchArea, keys[index]);
    }
    _recorder->recordInput(keycode);
    addPreCycle(make<TouchController>(touchArea, _recorder, keycode, true));

    // The lane gets its path, end point and effects from the mode before it joins the running
    // objects, so it is never in the cycle half set up.
    applyGameModeOn(index, lane);
    addGameObject(lane);
    _tracks.push_back(lane);
    _touches.push_back(touchArea);
}

void CoreScript::applyGameModeOn(unsigned index, BaseGameTrack* lane) {
    lane->setup(_gameMode->createTrack(index), _gameMode->getStartPosition(index), _gameMode->getEndPosition(index),
                _gameMode->actualTrackDuration());
    lane->setupEndPoint(_gameMode->actualTouchDuration(), _gameMode->createEndPointAnchor(true));
    lane->setupGrow(_gameMode->createInteractGrow(), _gameMode->createMistakeGrow());
}

std::string CoreScript::songTitle() const {
    return _songData->title();
}

std::string CoreScript::songDuration() const {
    return _songData->duration();
}

void CoreScript::preload() {
    keepAwake(true);
    Script::preload();
}

// The flag remembers what was last asked for, so the device is told only of changes. After
// postload has let it sleep, the call in dispose does nothing; when the player leaves during
// loading, that call is the one that ends the wakefulness. The exchange stands first in the
// condition so that the flag stays right even where the feature is not supported.
void CoreScript::keepAwake(bool isAwake) {
    AVCenter* center = Constants::AV_CENTER_ANE();
    if (std::exchange(_isKeptAwake, isAwake) != isAwake && center->isSupported()) {
        isAwake ? center->disableSleep() : center->enableSleep();
    }
}

// The guard makes a repeated call harmless: without it the date would be stored again.
void CoreScript::init() {
    if (isInited()) {
        return;
    }
    Script::init();
    RecycleUtils::init();
    trackEvent(TRACK_EVENT_GAME_START);
    markDate();
}

void CoreScript::markDate() {
    try {
        SaveSlotManager::CURRENT_MANAGER()->saveMarkDate(_songData->url());
    } catch (const IOError& error) {
        // The player has been told, and can play all the same.
        trace("[WARNING] {}", error.what());
    }
}

// While the analysis is strictly between 0 and 1 the bar follows it, so 0.25 moves the bar towards
// 25. At 0, at 1, or once the loaders are done, the usual loading progress takes over.
void CoreScript::updateProgressHandler() {
    const double analysed = _songData->spectrumProgress();
    if (analysed > 0 && analysed < 1 && !_scriptLoader->isCompleted()) {
        _loadProgressBar->updateProgress(analysed * 100, PROGRESS_EASE_SECONDS, 0, "easeIn");
    } else {
        Script::updateProgressHandler();
    }
}

// Loading and consent are two separate gates. The first is latched in `_hasLoaded`, so the check
// point is placed and the choice offered just once, however often this is asked. The answer then
// stays false until playerReadyHandler has been paid; a play created with the player ready passes
// both gates in the same call.
bool CoreScript::isLoadComplete() {
    if (!_hasLoaded && Script::isLoadComplete() && _songData->hasValidBeats()) {
        _hasLoaded = true;
        _hud->placeCheckPoint();
        if (!_isPlayerReady) {
            offerReady();
        }
    }
    return _hasLoaded && _isPlayerReady;
}

// The panel switches to its buttons before the beats are counted, so the alert about too few of
// them comes on top of a choice that is already there.
void CoreScript::offerReady() {
    as<SWFLoadingProgress>(_loadProgressBar)->movieClip()->removeFromParent(true);
    _analysisPanel->showChoice();
    if (_songData->numBeats() < MIN_BEATS) {
        onNotEnoughBeats();
    }
}

void CoreScript::onNotEnoughBeats() {
    GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_NOT_ENOUGH_NOTES());
}

// The first test keeps a second tap from paying twice. If the payment fails, `_isPlayerReady`
// stays false, isLoadComplete keeps answering false, and so the play does not start behind the
// alert.
void CoreScript::playerReadyHandler() {
    if (_isPlayerReady || isDisposed()) {
        return;
    }
    MainSoundManager::stopBGM();
    _isPlayerReady = spendCoin();
    if (!_isPlayerReady) {
        GUIUtil::createAlertOnIssue(Translation::_LOCALE_MESSAGE_NOT_ENOUGH_ENERGY(), {},
                                    {{GUIUtil::_LOCALE_LABEL_BACK_TO_MENU(), tied(this, [this] { exitGame(); })}});
    }
}

bool CoreScript::spendCoin() {
    return PlayerProxy::CURRENT_PROXY()->spendCoin(COIN_SPEND);
}

void CoreScript::postload() {
    keepAwake(false);
    Script::postload();
}

// Before the game is ready only the base class runs. After that the order is fixed: take the
// freeze state and the clock, let the steps move and judge the notes, look for a win, then let the
// song put out new notes for the clock's position. A paused or finished play stops after the
// steps, so it spawns nothing and cannot win again.
bool CoreScript::update() {
    if (!isGameReady()) {
        return Script::update();
    }
    _isJustFreeze = false;
    // Taken before Script::update, in which a freeze may begin or end, so that every step of this
    // frame sees the same answer.
    _areNotesMoving = !_isFreeze;
    // The clock must not run backwards. If the song reports 12.40 and then 12.38, the play stays
    // at 12.40 until the music has passed it.
    _soundPosition = std::max(_soundPosition, _songData->soundPosition());
    // Music that has broken off halts the play, and music that cannot start ends it.
    if (!isPaused()) {
        Script::update();
    }
    // Asked a second time because the steps just run may themselves have paused or ended the play.
    if (isPaused() || _isCompleted) {
        return true;
    }

    if (isWon()) {
        showCongrad();
    }
    ++_checkCompleteSoundCounter;
    _songData->update(_soundPosition);
    return true;
}

// There are two ways to win: every beat is out and the lanes are empty, or the music is over, even
// if notes are left. The second is tested when the counter is 0, 40, 80 and so on; the counter
// stands still while the play is paused.
bool CoreScript::isWon() const {
    return (_songData->isAllBeatsOut() && !hasBeatOnTrack()) ||
           (_checkCompleteSoundCounter % FRAMES_PER_MUSIC_END_TEST == 0 && _songData->isSoundComplete());
}

bool CoreScript::hasBeatOnTrack() const {
    return std::ranges::any_of(_tracks, &BaseGameTrack::hasBeats);
}

BaseBeatAnchor* CoreScript::addAnchorToTrack(const Beat& beat, BaseBeatAnchor* note, double offsetDuration,
                                             int trackIndex) {
    // std::ssize is signed, so -1 passes this test and goes on to the lane chooser. Compared with
    // the unsigned size() it would turn into a huge number and be refused. With four lanes, index
    // 4 gives null.
    if (trackIndex >= std::ssize(_tracks)) {
        trace("[Warning] Wrong Track");
        return nullptr;
    }
    if (trackIndex < 0) {
        const Statistic& nearby = _songData->statBeat();
        trackIndex = _laneChooser.next(beat.peakEnergy(), nearby.average(), nearby.stdev());
    }
    // The lane gets the sum of both times: an offset of 0.3 and a delay of 0.1 put the note 0.4
    // seconds on its way.
    _tracks[trackIndex]->addBeat(note, offsetDuration + note->delay);
    note->trackIndex = trackIndex;
    return note;
}

// The role is given up lazily: a note that is no longer activated is dropped when somebody next
// asks. Callers must expect null.
BaseBeatAnchor* CoreScript::firstCurrentAnchor() {
    if (_firstAnchor && !_firstAnchor->isActivated()) {
        _firstAnchor.reset();
    }
    return _firstAnchor;
}

// The note that has been under way longest wins, and on a tie the newly offered one. If the holder
// is at 0.4, a note at 0.6 takes over and one at 0.3 does not. The note must not be null.
void CoreScript::setFirstCurrentAnchor(BaseBeatAnchor* note) {
    const BaseBeatAnchor* first = firstCurrentAnchor();
    if (!first || first->elapseDuration() <= note->elapseDuration()) {
        _firstAnchor = note;
    }
}

void CoreScript::createEffectRenderer(const BaseGameTrack* lane, std::string_view msg) {
    _hitEffects->show(lane, msg);
}

// The flag does more than stop a second box: resumeGame refuses while it is set, so the box has to
// close before the play can go on. The end of a play sets it too, which shuts out this menu for
// good.
void CoreScript::pauseMenuHandler() {
    if (_isPauseMenuShown) {
        return;
    }
    pauseGame();
    const auto box = make<PauseResponseBox>(this);
    box->onCloseFunc = tied(this, [this] { _isPauseMenuShown = false; });
    box->show();
    _isPauseMenuShown = true;
}

// A freeze has already paused the music, so pausing during one leaves the song alone.
void CoreScript::pauseGame() {
    if (isPaused()) {
        return;
    }
    Script::pauseGame();
    if (_songData->hasPlayedSound() && !_isFreeze) {
        _songData->pauseSound();
    }
}

// The mirror of pauseGame: resuming into a freeze keeps the music silent, and liftFreeze starts it
// again when the freeze ends.
void CoreScript::resumeGame() {
    if (_isPauseMenuShown || !isPaused() || isDisposed()) {
        return;
    }
    Script::resumeGame();
    if (_songData->hasPlayedSound() && !_isFreeze) {
        _songData->resumeSound();
    }
}

void CoreScript::dispose() {
    keepAwake(false);
    Script::dispose();
}

// Does nothing more when the base class declines. The static planes are cleared only after the
// base class has finished, so that its teardown can still use them; left set, they would point the
// next play at this one's planes.
bool CoreScript::destroy(bool validateDispose) {
    if (!Script::destroy(validateDispose)) {
        return false;
    }
    RecycleUtils::destroy();
    PLANE_TRACKS = PLANE_PROLONG = PLANE_BEATS = PLANE_EFFECT = PLANE_TOUCH = PLANE_UI = nullptr;
    _songData->pauseSound();
    MainSoundManager::playThemeBGM();
    return true;
}

} // namespace cadenzo
