#pragma once

#include "platform/display/TextureAtlas.h"
#include "vantor/game/animation/GameJuggler.h"
#include "vantor/game/cycle/NodeCycle.h"
#include "vantor/game/cycle/batch/BatchDestroy.h"
#include "vantor/game/func/FuncLoaderManager.h"
#include "vantor/game/script/IScript.h"
#include "vantor/game/timers/ITimer.h"

namespace vantor {

class BaseLoadingProgress;
class TweenMessage;

/// Runs one play. When its screen comes onto the stage it loads, counts down and starts; from then on it runs the
/// fixed steps of its timer in every frame. The screen owns it, and destroys it on leaving the stage.
class Script : public NodeCycle, public virtual IScript, public IAnimatable {
public:
    // Dispatched on the screen.
    static constexpr const char* EVENT_GAME_START = "GAME START";
    static constexpr const char* EVENT_GAME_RESUME = "GAME RESUME";
    static constexpr const char* EVENT_GAME_PAUSE = "GAME PAUSE";
    static constexpr const char* EVENT_GAME_COMPLETE = "GAME END";
    /// Its data is the script.
    static constexpr const char* EVENT_GAME_EXIT = "close";

    static constexpr const char* TRACK_EVENT_GAME_START = "Game Start";
    static constexpr const char* TRACK_EVENT_GAME_COMPLETE = "Game Complete";
    static constexpr const char* TRACK_EVENT_GAME_FAIL = "Game Fail";
    static constexpr const char* TRACK_EVENT_GAME_EXIT = "Game Exit";

    /// `gameAssestClass` names bundled atlases to load before the play. `autoStart` has no effect.
    Script(ITimer* timer, IGameScreen* gameScreen, std::vector<std::string> gameAssestClass = {}, bool autoStart = true,
           bool isDebug = false);

    ITimer* timer() const override { return _timer; }
    IGameScreen* screen() const override { return _screen; }
    GameJuggler* juggler() const override { return _juggler; }
    /// The count-down is over.
    bool isGameReady() const { return _isGameReady; }
    void setGameReady(bool isReady) { _isGameReady = isReady; }

    bool isPaused() const override { return !_juggler->isActivated(); }
    void setPaused(bool isPaused) override { _juggler->setActivated(!isPaused); }
    bool isFramePaused() const override { return !isActivated(); }
    void setFramePaused(bool isPaused) override { setActivated(!isPaused); }
    bool isGameObjectPaused() const override { return !_gameObjectCycle.isActivated(); }
    void setGameObjectPaused(bool isPaused) override { _gameObjectCycle.setActivated(!isPaused); }

    ICycle* addPreCycle(ICycle* cycle) override { return _preCycle.registerCycle(cycle); }
    ICycle* addPostCycle(ICycle* cycle) override { return _postCycle.registerCycle(cycle); }
    ICycle* addCompleteCycle(ICycle* cycle) override { return _completeCycle.registerCycle(cycle); }
    /// After the exit, the object is destroyed at once.
    IGameObject* addGameObject(IGameObject* object) override;
    IGameObject* removeGameObject(IGameObject* object) override;
    IGameObject* redirectGameObject(IGameObject* object, IGameObjectRegistry* registerTo) override;

    void onAddedToStage() override;
    void onRemovedFromStage() override { destroy(); }
    /// Does nothing while the pause menu is shown, or after the exit.
    void resumeGame() override;
    void pauseGame() override;
    void pauseOrResumeGame() override;
    /// Only announces it.
    void completeGame() override;
    void exitGame() override;
    Value::Map getTrackInfo(const std::string&, Value::Map returnObject) override { return returnObject; }

    void advanceTime(double seconds) override;
    void init() override;
    /// One rendered frame: the steps that the timer credits, and then the display planes.
    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

protected:
    // The load phase, in order.
    virtual void preload();
    virtual void loadGame();
    /// Appends a step to the loader chain; without a chain it is called at once.
    virtual void loadFunction(std::string debugMsg, std::function<void()> func);
    /// Called in every frame until `isLoadComplete`.
    virtual void updateProgressHandler();
    virtual bool isLoadComplete();
    virtual void postload();
    virtual void showCountDownMessage();
    virtual void onCoundDownCompleted();

    /// One step.
    virtual void updateFrame() { NodeCycle::update(); }

    Ref<ITimer> _timer;
    Weak<IGameScreen> _screen;
    bool _isPauseMenuShown = false;
    bool _isGameReady = false;
    // A subclass sets those of these three that it wants.
    Ref<BaseLoadingProgress> _loadProgressBar;
    Ref<TweenMessage> _countDownMessage;
    Ref<FuncLoaderManager> _scriptLoader;
    /// Holds the atlases of `gameAssestClass`.
    Ref<AssetManager> _assetManager;
    bool _isDebug;
    BatchDestroy _destroyList;

private:
    void announce(const char* type, Value data = {});
    void loadAssets();
    void stopWatchingProgress();
    void traceGameObjects() const;

    std::vector<std::string> _assetNames;
    Ref<GameJuggler> _juggler;
    NodeCycle _preCycle;
    NodeCycle _gameObjectCycle;
    NodeCycle _postCycle;
    NodeCycle _completeCycle;
    bool _isBeingDestroyed = false;
};

} // namespace vantor
