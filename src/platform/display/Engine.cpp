/*
 * Drives the display from the runtime's events. The constructor registers the frame, key and
 * deactivation handlers and posts the making of the root, but frames and keys have no effect until
 * `start`. Each frame then measures the time passed and hands it in turn to the touches, the
 * `ENTER_FRAME` listeners and the juggler, before `BEFORE_RENDER` goes out. `mainStage` and
 * `mainJuggler` reach the engine through `currentEngine`, which the constructor sets.
 */
#include "platform/display/Engine.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/TouchProcessor.h"

namespace platform {
namespace {

Ref<Engine> currentEngine;

Engine& requireEngine() {
    if (!currentEngine) {
        throw Error("The display engine has not been created.");
    }
    return *currentEngine;
}

} // namespace

Engine::Engine(const Rectangle& viewPort, std::function<Ref<DisplayObject>()> makeRoot)
    : viewPort(viewPort), _stage(make<Stage>(viewPort.width, viewPort.height)), _juggler(make<Juggler>()),
      _overlay(make<Sprite>()), _touches(std::make_unique<TouchProcessor>(_stage)) {
    currentEngine = this;
    Runtime& runtime = Runtime::current();
    runtime.addEventListener(Runtime::EXIT_FRAME, this, &Engine::advanceFrame);
    runtime.addEventListener(Runtime::DEACTIVATE, this, [this] { _touches->cancelAll(); });
    runtime.addEventListener(KeyboardEvent::KEY_DOWN, this, &Engine::onKey);
    runtime.addEventListener(KeyboardEvent::KEY_UP, this, &Engine::onKey);
    if (makeRoot) {
        // Posted rather than called here, so that whoever creates the engine can still add a
        // listener for `ROOT_CREATED`.
        runtime.post(this, [this, makeRoot = std::move(makeRoot)] {
            _root = makeRoot();
            // Index 0 keeps the root beneath whatever was added to the stage earlier.
            _stage->addChildAt(_root, 0);
            dispatchEventWith(ROOT_CREATED, false, _root);
        });
    }
}

Engine::~Engine() = default;

Engine* Engine::current() {
    return currentEngine;
}

void Engine::start() {
    if (!std::exchange(_isStarted, true)) {
        _touches->cancelAll();
        // Without this, the first frame after a pause would count the whole pause as time passed.
        _lastFrameTime = Runtime::current().clock().seconds();
    }
}

void Engine::stop() {
    _isStarted = false;
}

Matrix Engine::stageToScreen() const {
    // A view port 720 wide over a stage 360 wide gives `a` = 2, so stage x 10 lands 20 pixels
    // right of the view port's edge.
    return {
        .a = contentScaleFactor(), .d = viewPort.height / _stage->stageHeight(), .tx = viewPort.x, .ty = viewPort.y};
}

void Engine::showStats() {
    if (!_overlay->getChildByName(StatsDisplay::NAME)) {
        _overlay->addChild(make<StatsDisplay>());
    }
}

void Engine::advanceFrame() {
    if (!_isStarted) {
        return;
    }
    const double now = Runtime::current().clock().seconds();
    const double passed = now - std::exchange(_lastFrameTime, now);
    _touches->process(_juggler->elapsedTime() + passed);

    _frameListeners.clear();
    collectDescendants(
        _stage, [](DisplayObject* object) { return object->hasEventListener(Event::ENTER_FRAME); }, _frameListeners);
    for (DisplayObject* listener : _frameListeners) {
        Event event(Event::ENTER_FRAME, false, passed);
        listener->dispatchGuarded(event);
    }
    _juggler->advanceTime(passed);

    Event beforeRender(BEFORE_RENDER);
    dispatchGuarded(beforeRender);
}

void Engine::onKey(KeyboardEvent& event) {
    if (!_isStarted) {
        return;
    }
    // A held key counts as one press for the touches, while the stage still hears its repeats.
    if (!event.isRepeat) {
        _touches->enqueueKey(event.position, event.type == KeyboardEvent::KEY_DOWN);
    }
    _stage->dispatchEvent(event);
}

Stage* mainStage() {
    return requireEngine().stage();
}

Juggler* mainJuggler() {
    return requireEngine().juggler();
}

} // namespace platform
