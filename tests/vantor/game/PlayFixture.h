/*
 * Gives tests a started engine with a script, a timer, and a screen holding one plane, and records
 * the script's game events in order. Tests may work on the parts directly, call drawPlanes() for a
 * display pass alone, or call start() to run frames until the game is ready.
 */
#pragma once

#include "Probe.h"
#include "vantor/display/screens/game/BaseGameScreen.h"
#include "vantor/game/coordination/BaseCoordination.h"
#include "vantor/game/planes/BasePlane.h"
#include "vantor/game/script/Script.h"
#include "vantor/game/timers/Timer.h"

namespace support {

/// Opens up what a game's own script would set.
class OpenScript : public Script {
public:
    using Script::_countDownMessage;
    using Script::_isPauseMenuShown;
    using Script::_loadProgressBar;
    using Script::_scriptLoader;
    using Script::Script;
};

/// A bare script on a screen with one plane.
class PlayFixture : public testing::Test {
protected:
    PlayFixture() {
        screen->addPlane(plane, true);
        for (const char* type : {Script::EVENT_GAME_START, Script::EVENT_GAME_RESUME, Script::EVENT_GAME_PAUSE,
                                 Script::EVENT_GAME_COMPLETE, Script::EVENT_GAME_EXIT}) {
            // The type is captured by value because the listener outlives the loop variable.
            screen->addEventListener(type, screen, [this, type] { events.emplace_back(type); });
        }
    }
    ~PlayFixture() override { script->destroy(); }

    void start() {
        stage->addChild(screen);
        // A failed assertion leaves start() only; the calling test goes on.
        ASSERT_TRUE(advanceUntil([this] { return script->isGameReady(); }));
        // Events from starting up are dropped, so tests see just what follows.
        events.clear();
    }

    void drawPlanes() { screen->updateScreen(); }

    // Declaration order matters: the engine starts first, and the script needs the timer and the
    // screen.
    Stage* stage = startEngine();
    Ref<Timer> timer = make<Timer>(0.02, 0);
    Ref<BaseGameScreen> screen = make<BaseGameScreen>("Game");
    Ref<BasePlane> plane = make<BasePlane>();
    Ref<OpenScript> script = make<OpenScript>(timer, screen);
    Log events;
};

} // namespace support
