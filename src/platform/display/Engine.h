#pragma once

#include "platform/display/Stage.h"
#include "platform/tween/Juggler.h"

#include <functional>

namespace platform {

class TouchProcessor;

/// The display engine: the stage, the main animation clock and the touches. While it is started, each frame it
/// delivers the touches, sends `Event::ENTER_FRAME` to everything on the stage, advances the main juggler and
/// dispatches `BEFORE_RENDER`.
class Engine : public EventDispatcher {
public:
    /// The root has been made and put on the stage.
    static constexpr const char* ROOT_CREATED = "rootCreated";
    /// The last thing in a frame: the moment to lay out what has changed.
    static constexpr const char* BEFORE_RENDER = "beforeRender";

    /// Becomes the current engine, for the rest of the run. The stage starts as large as `viewPort`, which is in the
    /// screen's pixels. The root is made before the next frame.
    explicit Engine(const Rectangle& viewPort, std::function<Ref<DisplayObject>()> makeRoot = {});
    ~Engine() override;

    /// Null before there is one.
    static Engine* current();

    void start();
    /// Time stands still and touches are ignored. The window still repaints when it is exposed.
    void stop();
    bool isStarted() const { return _isStarted; }

    Stage* stage() const { return _stage; }
    DisplayObject* root() const { return _root; }
    Juggler* juggler() const { return _juggler; }
    /// In stage units, above everything on the stage, pop-ups included. It takes no touches.
    Sprite* nativeOverlay() const { return _overlay; }
    TouchProcessor& touches() const { return *_touches; }

    /// The screen's pixels per stage unit.
    double contentScaleFactor() const { return viewPort.width / _stage->stageWidth(); }
    /// From stage units to the screen's pixels.
    Matrix stageToScreen() const;
    /// Shows frame rate and draw calls at the top left.
    void showStats();

    Rectangle viewPort;

private:
    void advanceFrame();
    void onKey(KeyboardEvent& event);

    Ref<Stage> _stage;
    Ref<DisplayObject> _root;
    Ref<Juggler> _juggler;
    Ref<Sprite> _overlay;
    std::unique_ptr<TouchProcessor> _touches;
    std::vector<DisplayObject*> _frameListeners;
    double _lastFrameTime = 0;
    bool _isStarted = false;
};

/// The current engine's stage and main animation clock. Without an engine they raise an error.
Stage* mainStage();
Juggler* mainJuggler();

} // namespace platform
