#pragma once

#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/game/LaneChooser.h"
#include "platform/ui/Alert.h"
#include "vantor/game/script/Script.h"

namespace vantor {
class BasePlane;
class CounterProperty;
class InterfacePlane;
class TouchRecorder;
} // namespace vantor

namespace cadenzo {

class AnalysisPanel;
class BaseGameTrack;
class BaseSongData;
class HitEffects;
class PlayHud;

/// One play of one song, from its analysis screen to its result. It starts when its game screen enters the stage.
///
/// The song's position is the play's clock: it spawns the notes, which then move in the script's fixed steps. A note
/// that passes unhit freezes the play until it is hit after all, or until a budget of one second has run out.
class CoreScript : public Script {
public:
    /// The energy for a play, and for its one continue.
    static constexpr int COIN_SPEND = 25;
    static constexpr int CONT_COIN_SPEND = 10;
    /// The experience for a win, and for a failure.
    static constexpr int EXP_CONGRAD = 35;
    static constexpr int EXP_FAILURE = 20;
    static constexpr const char* FONT_COMBO = "FONT_COMBO";

    /// Set by the end of any play but the tutorial; the song list clears it.
    static inline bool HAS_PLAYED = false;

    // The planes of the running play, bottom to top.
    static inline Weak<BasePlane> PLANE_TRACKS;
    static inline Weak<BasePlane> PLANE_PROLONG;
    static inline Weak<BasePlane> PLANE_BEATS;
    static inline Weak<InterfacePlane> PLANE_TOUCH;
    static inline Weak<BasePlane> PLANE_EFFECT;
    static inline Weak<InterfacePlane> PLANE_UI;

    /// The keys that stand in for fingers on that many lanes, left to right, by their places on the keyboard.
    static std::string_view laneKeys(unsigned numTrack);

    /// Plays a clone of the song. With `isPlayerReady` there is no analysis screen, and nothing is paid.
    CoreScript(IGameScreen* gameScreen, const BaseSongData* songData, BaseGameMode* gameMode, double passingRatio = 0.7,
               double targetCombo = NaN, bool isPlayerReady = false);

    GameStat* statResult() const { return _statResult; }
    BaseGameMode* gameMode() const { return _gameMode; }
    BaseSongData* songData() const { return _songData; }
    std::string songTitle() const;
    std::string songDuration() const;
    TouchRecorder* recorder() const { return _recorder; }
    const std::vector<Ref<BaseGameTrack>>& tracks() const { return _tracks; }
    bool hasBeatOnTrack() const;
    /// The play has been won or lost.
    bool isCompleted() const { return _isCompleted; }

    /// Puts a note on the given lane, or else on one chosen by the beat's strength, already `offsetDuration` seconds on
    /// its way. Answers the note, or null when there is no such lane.
    BaseBeatAnchor* addAnchorToTrack(const Beat& beat, BaseBeatAnchor* note, double offsetDuration,
                                     int trackIndex = -1);
    /// The oldest note that waits for its hit. No other can be judged, unless it is frozen.
    BaseBeatAnchor* firstCurrentAnchor();
    /// Offers a note for that role.
    void setFirstCurrentAnchor(BaseBeatAnchor* note);
    /// Shows a hit: `msg` is "Perfect", "Nice" or anything else for OK.
    void createEffectRenderer(const BaseGameTrack* lane, std::string_view msg);
    /// Called at every mistake.
    virtual void onMistake() {}

    void freezeGameplay();
    void unfreezeGameplay(bool fromContinue = false);
    bool isFreezed() const { return _isFreeze; }
    /// The freeze began in this display frame.
    bool isJustFreeze() const { return _isJustFreeze; }
    /// The music stops and starts between frames, so the notes do too: they move through the frame in which a freeze
    /// begins, and wait through the one in which it ends. Otherwise each freeze would put them further ahead of it.
    bool areNotesMoving() const { return _areNotesMoving; }
    /// The freezes so far, less those that were hit at once; and those of them that have ended.
    unsigned numFreeze() const { return _numFreeze; }
    unsigned numFreezeByMistake() const { return _numFreezeByMistake; }
    /// The budget has run out, and the play waits for the player to go on or to give up.
    bool isAskingToContinue() const { return _contAlert != nullptr; }

    void pauseMenuHandler();
    void pauseGame() override;
    void resumeGame() override;

    void init() override;
    /// One display frame.
    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;
    Value::Map getTrackInfo(const std::string& type, Value::Map returnObject) override;

    /// Whether the result adds experience.
    bool hasExperience = false;

protected:
    // Building and loading.
    void onCreated() override;
    virtual void createSamplesOnProgress();
    virtual void createTrack(unsigned index);
    virtual void applyGameModeOn(unsigned index, BaseGameTrack* lane);
    void preload() override;
    virtual void markDate();
    void updateProgressHandler() override;
    bool isLoadComplete() override;
    virtual void onNotEnoughBeats();
    /// Pays for the play; false when the player can't.
    virtual bool spendCoin();
    void postload() override;

    // The continue.
    virtual void onTimerCompleted();
    virtual void onContinue();
    virtual bool spendContCoin();
    /// Asks a frozen player whether to give up or to go on.
    void askToContinue(const std::string& message, const std::string& title, const std::string& continueLabel,
                       DisplayObject* continueIcon = nullptr);
    /// Refills the budget, counts the notes on the lanes as missed, and unfreezes.
    void continuePlay();

    // The end.
    virtual void showCongrad();
    virtual void showFailure();
    virtual void saveResult(bool isVictory);
    /// Ends the play, stores its result and leads on to the result dialog. False when it had ended before.
    bool complete(bool isVictory);
    void trackEvent(const std::string& type);

    Ref<BaseSongData> _songData;
    Ref<BaseGameMode> _gameMode;
    Ref<GameStat> _statResult;
    Ref<TouchRecorder> _recorder;
    std::vector<Ref<BaseGameTrack>> _tracks;
    /// The lanes' touch areas.
    std::vector<Ref<Quad>> _touches;
    Ref<PlayHud> _hud;
    bool _isPlayerReady;
    /// Whether the result asks for an advert.
    bool _showAd = true;

private:
    /// Answers the container of the mode's background.
    Sprite* createPlanes();
    void createFailCounter();
    void createLoadingDisplay();
    void offerReady();
    void playerReadyHandler();
    void keepAwake(bool isAwake);
    bool isWon() const;
    void liftFreeze();
    /// What the end of a normal play or a mission does beyond `complete`.
    void finish(bool isVictory);
    void presentResult(bool isVictory);
    void showCompletionBox();
    void showFailureBox();
    void showResultBox(bool isVictory);

    double _targetCombo;
    LaneChooser _laneChooser;
    Ref<HitEffects> _hitEffects;
    Ref<AnalysisPanel> _analysisPanel;
    bool _hasLoaded = false;
    bool _isKeptAwake = false;

    /// The play's clock: the furthest that the song has been.
    double _soundPosition = 0;
    unsigned _checkCompleteSoundCounter = 0;
    Weak<BaseBeatAnchor> _firstAnchor;
    bool _isCompleted = false;

    bool _isFreeze = false;
    bool _isJustFreeze = false;
    bool _areNotesMoving = true;
    unsigned _numFreeze = 0;
    unsigned _numFreezeByMistake = 0;
    /// The budget, and what was left of it when this freeze began.
    Ref<CounterProperty> _proFailSec;
    double _startCountdownValue = 0;
    /// How often the budget has run out.
    unsigned _counter = 0;
    Ref<Alert> _contAlert;
};

} // namespace cadenzo
