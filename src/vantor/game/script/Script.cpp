/*
 * Drives one play through loading, an optional count-down, fixed-step updates and teardown. Coming
 * onto the stage queues or runs the load steps and starts an ENTER_FRAME watch, which hands over
 * to the count-down once loading is complete. While the play runs, the main juggler calls
 * `advanceTime`, and the timer decides how many steps that is worth. Pausing takes the script off
 * that juggler and deactivates its own one, whose activation is the paused state. Disposal blocks
 * a later start or resume, while `destroy` tears down the parts, the screen included.
 */
#include "vantor/game/script/Script.h"

#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/components/BaseLoadingProgress.h"
#include "vantor/display/components/TweenMessage.h"

#include <algorithm>

namespace vantor {

Script::Script(ITimer* timer, IGameScreen* gameScreen, std::vector<std::string> gameAssestClass, bool, bool isDebug)
    : _timer(timer), _screen(gameScreen), _isDebug(isDebug), _assetNames(std::move(gameAssestClass)),
      _juggler(make<GameJuggler>(mainJuggler())) {
    // The screen receives `this` before a subclass is constructed, so virtual calls made from
    // `setGameScript` reach the versions of this class.
    gameScreen->setGameScript(this);
    _preCycle.hasBatchActivate = false;
    _gameObjectCycle.hasBatchActivate = false;
}

IGameObject* Script::addGameObject(IGameObject* object) {
    if (canRecycle()) {
        throw Error("Not support recycle script.");
    }
    if (isDisposed()) {
        object->destroy();
    } else {
        _gameObjectCycle.registerCycle(object);
    }
    return object;
}

IGameObject* Script::removeGameObject(IGameObject* object) {
    _gameObjectCycle.unregister(object);
    return object;
}

IGameObject* Script::redirectGameObject(IGameObject* object, IGameObjectRegistry* registerTo) {
    return registerTo->addGameObject(removeGameObject(object));
}

void Script::onAddedToStage() {
    preload();
    loadAssets();
    loadGame();
}

void Script::preload() {
    if (_loadProgressBar) {
        _screen->addPopUp(_loadProgressBar);
    }
}

void Script::loadAssets() {
    for (const std::string& name : _assetNames) {
        if (!_assetManager) {
            _assetManager = make<AssetManager>();
        }
        _assetManager->addTextureAtlas(name, TextureAtlas::load(assetPath(name)));
    }
}

void Script::loadGame() {
    // The chain runs on until the screen has gone, and an `init` after the exit would bring the script back to life.
    const auto unlessExited = [this](auto step) {
        return tied(this, [this, step] {
            if (!isDisposed()) {
                (this->*step)();
            }
        });
    };
    // Without a loader both steps run right here, so `init` has registered the children before
    // `update` runs.
    loadFunction("Initialize", unlessExited(&Script::init));
    loadFunction("Attempt First Update", unlessExited(&Script::update));
    if (_scriptLoader) {
        _destroyList.addChild(_scriptLoader);
        _scriptLoader->apply();
    }
    // Steps may already have run above and ended the play; a disposed script would otherwise start
    // watching again after `dispose` had removed its listener.
    if (!isDisposed()) {
        mainStage()->addEventListener(Event::ENTER_FRAME, this, &Script::updateProgressHandler);
    }
}

void Script::loadFunction(std::string debugMsg, std::function<void()> func) {
    if (_scriptLoader) {
        _scriptLoader->addFuncLoader(make<FuncLoader>(std::move(debugMsg), std::move(func)));
    } else {
        func();
    }
}

void Script::updateProgressHandler() {
    constexpr double GLIDE_SECONDS = 5;
    if (isLoadComplete()) {
        postload();
    } else if (_loadProgressBar && _scriptLoader) {
        _loadProgressBar->updateProgress(_scriptLoader->progress() * 100, GLIDE_SECONDS, 0, "easeIn");
    } else if (_loadProgressBar) {
        _loadProgressBar->updateProgress(100, GLIDE_SECONDS, 1, "easeIn");
    }
}

bool Script::isLoadComplete() {
    return (!_loadProgressBar || _loadProgressBar->isCompleted()) && (!_scriptLoader || _scriptLoader->isCompleted());
}

void Script::postload() {
    // Must come first: the next frame would otherwise find loading complete again and start a
    // second count-down.
    stopWatchingProgress();
    if (_loadProgressBar) {
        _screen->removePopUp(_loadProgressBar, true);
    }
    if (_countDownMessage) {
        showCountDownMessage();
    } else {
        onCoundDownCompleted();
    }
}

void Script::stopWatchingProgress() {
    mainStage()->removeEventListeners(Event::ENTER_FRAME, this);
}

void Script::showCountDownMessage() {
    // Pausing here also makes the later `resumeGame` effective, since that returns at once when
    // the play is not paused.
    pauseGame();
    _screen->asScreen()->addChild(_countDownMessage);
    _countDownMessage->show(1, 0, tied(this, [this] { onCoundDownCompleted(); }));
}

void Script::onCoundDownCompleted() {
    if (isDisposed()) {
        return;
    }
    if (_countDownMessage) {
        _countDownMessage->removeFromParent();
    }
    _isGameReady = true;
    announce(EVENT_GAME_START);
    Runtime::current().addEventListener(Runtime::ACTIVATE, this, &Script::resumeGame);
    Runtime::current().addEventListener(Runtime::DEACTIVATE, this, &Script::pauseGame);
    resumeGame();
}

void Script::resumeGame() {
    if (_isPauseMenuShown || !isPaused() || isDisposed()) {
        return;
    }
    mainJuggler()->add(this);
    _timer->resume();
    setPaused(false);
    announce(EVENT_GAME_RESUME);
}

void Script::pauseGame() {
    if (isPaused()) {
        return;
    }
    mainJuggler()->remove(this);
    setPaused(true);
    announce(EVENT_GAME_PAUSE);
}

void Script::pauseOrResumeGame() {
    if (isPaused()) {
        resumeGame();
    } else {
        pauseGame();
    }
}

void Script::completeGame() {
    announce(EVENT_GAME_COMPLETE);
}

void Script::exitGame() {
    // Comes before the exit event, so a running play announces its pause first, and listeners of
    // the exit find a script that no longer resumes.
    dispose();
    announce(EVENT_GAME_EXIT, this);
}

void Script::announce(const char* type, Value data) {
    if (_screen) {
        _screen->asScreen()->dispatchEventWith(type, false, std::move(data));
    }
}

void Script::init() {
    if (isInited()) {
        return;
    }
    // Positions 0 to 4 put these five in step order; a controller registered earlier moves back to
    // 5.
    int position = 0;
    for (ICycle* child :
         std::initializer_list<ICycle*>{&_preCycle, &_gameObjectCycle, &_postCycle, _screen, &_completeCycle}) {
        // In front of any controller that was registered with the script while it was being built.
        registerAt(child, position++);
    }
    _timer->init();
    NodeCycle::init();
}

void Script::advanceTime(double) {
    // The passed time is ignored, since the timer is asked instead. A frame pause leaves the timer
    // without its update.
    if (!isFramePaused()) {
        update();
    }
}

bool Script::update() {
    _timer->update();
    // A step may end the play, and the screen may belong to the next one by the time it returns.
    for (int remaining = _timer->elapseFrames() - 1; remaining >= 0 && !isDestroy(); --remaining) {
        // With 3 credited steps this sets 2, 1 and 0, and the screen is updated only at 0. With
        // none credited the loop is skipped, and the screen is left as it is.
        _timer->setElapseFrames(remaining);
        updateFrame();
        if (remaining == 0 && !isDestroy()) {
            _screen->updateScreen();
        }
        _timer->setTotalElapseFrames(_timer->totalElapseFrames() + 1);
    }
    _timer->setElapseFrames(-1);
    if (_isDebug) {
        traceGameObjects();
    }
    return true;
}

void Script::traceGameObjects() const {
    const Children& objects = _gameObjectCycle.children();
    trace("========== NEW FRAME START HERE ============");
    trace("Stat on gameobject. #activated: {}  {}", std::ranges::count_if(objects, &ICycle::isActivated),
          objects.size());
}

void Script::dispose() {
    stopWatchingProgress();
    pauseGame();
    NodeCycle::dispose();
}

bool Script::destroy(bool validateDispose) {
    // Destroying the screen can take it off the stage, and `onRemovedFromStage` calls back into
    // this method; the flag turns that nested call away.
    if (std::exchange(_isBeingDestroyed, true)) {
        return false;
    }
    if (!isDisposed()) {
        dispose();
    }
    mainJuggler()->remove(this);
    setPaused(true);
    Runtime::current().removeEventListeners({}, this);

    _timer->destroy(validateDispose);
    _assetManager = nullptr;
    if (_countDownMessage) {
        _countDownMessage->dispose();
    }
    // Destroyed here by name, because before `init` these four are not yet children, and
    // `NodeCycle::destroy` would not reach them.
    for (NodeCycle* node : {&_completeCycle, &_postCycle, &_gameObjectCycle, &_preCycle}) {
        node->destroy(validateDispose);
    }
    _juggler->purge();
    NodeCycle::destroy(validateDispose);

    // A script that was never inited does not have the screen among its children.
    if (_screen) {
        _screen->setRegistry(nullptr);
        _screen->removeAllPopUps();
        _screen->destroy(validateDispose);
    }
    _destroyList.destroy(validateDispose);
    return true;
}

} // namespace vantor
