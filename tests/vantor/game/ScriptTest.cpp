/*
 * Runs whole plays of a game script against a clock moved by hand, and checks the timer that turns
 * passed time into fixed steps. A play warms up when its screen reaches the stage, starts a frame
 * later, and then runs its cycles, game objects and planes once for each step due. Pausing,
 * exiting and leaving the app act on that same timer and script, so the tests count steps and
 * compare the logged events. Settings such as loaders and the countdown are put on the script
 * before the screen is added, because adding it sets the play going.
 */
#include "PlayFixture.h"
#include "platform/display/Quad.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweener.h"
#include "support/Allocations.h"
#include "vantor/display/components/BaseLoadingProgress.h"
#include "vantor/display/components/TweenMessage.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/game/binders/TextBinder.h"
#include "vantor/game/controllers/TouchController.h"
#include "vantor/game/particles/ParticleEmitter.h"
#include "vantor/game/particles/PoolImage.h"
#include "vantor/game/planes/InterfacePlane.h"
#include "vantor/game/properties/DelayNumericProperty.h"
#include "vantor/game/recorders/TouchRecorder.h"
#include "vantor/game/timers/GameTweenDriver.h"

using namespace support;

namespace {

// Moves the shared clock first and then lets the timer read it. The result is the number of steps
// due from this update alone.
int stepsAfter(Timer& timer, double seconds) {
    mainJuggler()->advanceTime(seconds);
    timer.update();
    return timer.elapseFrames();
}

// With a step of 0.25, the first update yields 4 steps although no time has passed. After that
// 0.625 seconds give 2 steps and leave 0.125, which together with the next 0.625 makes exactly 3.
TEST(Timer, CreditsAnExtraFirstSecondAndCarriesRemainders) {
    startEngine();
    Timer timer(0.25, 0);
    timer.init();
    EXPECT_EQ(stepsAfter(timer, 0), 4);
    EXPECT_EQ(stepsAfter(timer, 0.625), 2);
    EXPECT_EQ(stepsAfter(timer, 0.625), 3);
    mainJuggler()->advanceTime(100);
    // Resuming forgets the 100 seconds that passed before it. At double speed 0.25 seconds then
    // count as 0.5, or 2 steps.
    timer.resume();
    timer.setScaleTime(2);
    EXPECT_EQ(stepsAfter(timer, 0.25), 2);
}

TEST(Timer, CatchesAStallUpOnlyWithoutAClamp) {
    startEngine();
    Timer clamped;
    Timer unclamped(0.02, 0);
    clamped.init();
    unclamped.init();
    EXPECT_EQ(stepsAfter(clamped, 2), 3);
    // Both timers read the same clock, which the line above has already moved by two seconds, so
    // no more time is added here. The total stays at -1 because update() only tells how many steps
    // are due and does not count them as run.
    EXPECT_EQ(stepsAfter(unclamped, 0), 100);
    EXPECT_EQ(unclamped.totalElapseFrames(), -1);
}

// Writes its label at each update. A collision plane is updated within every step, other planes
// once after the last step, so the log shows which group a plane belongs to.
class LoggingPlane : public BasePlane {
public:
    LoggingPlane(Log& log, std::string label, bool isCollisionPlane) : _log(log), _label(std::move(label)) {
        setForCollisionCheck(isCollisionPlane);
    }

    bool update() override {
        _log.push_back(_label);
        return true;
    }

private:
    Log& _log;
    std::string _label;
};

class Play : public PlayFixture {
protected:
    /// How many steps run while `seconds` pass.
    int stepsIn(double seconds) {
        const int before = timer->totalElapseFrames();
        advance(seconds);
        return timer->totalElapseFrames() - before;
    }
};

// The 50 warm-up steps run inside addChild(), with the script still paused and no event sent. One
// step of tolerance covers a remainder carried over the edge of the measured second.
TEST_F(Play, WarmsUpOnReachingTheStageAndStartsInTheNextFrame) {
    stage->addChild(screen);
    EXPECT_EQ(timer->totalElapseFrames(), 50);
    EXPECT_TRUE(script->isPaused());
    advanceFrames();
    EXPECT_THAT(events, ElementsAre("GAME START", "GAME RESUME"));
    EXPECT_NEAR(stepsIn(1), 50, 1);
}

TEST_F(Play, WaitsForItsLoadersItsBarAndItsCountDown) {
    bool isLoaded = false;
    const auto loader = make<FuncLoader>();
    loader->progressFunc = [&] { return isLoaded ? 1 : 0; };
    const auto digit = make<Quad>(10, 10);
    script->_scriptLoader = make<FuncLoaderManager>(FuncLoaders{loader});
    script->_loadProgressBar = make<BaseLoadingProgress>();
    script->_countDownMessage = make<TweenMessage>(std::vector<Ref<Object>>{digit});
    stage->addChild(screen);
    advance(1);
    // Leaving the app and coming back resumes a running game, but must not start one that is still
    // loading.
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    EXPECT_TRUE(shows<BaseLoadingProgress>());
    EXPECT_FALSE(script->isInited());

    isLoaded = true;
    ASSERT_TRUE(advanceUntil([] { return !shows<BaseLoadingProgress>(); }));
    // The digit is still up after half a second and the game has not started. By 1.1 seconds the
    // countdown is over and both events have come.
    advance(0.5);
    EXPECT_TRUE(isShown(digit));
    EXPECT_THAT(events, IsEmpty());
    advance(0.6);
    EXPECT_THAT(events, ElementsAre("GAME START", "GAME RESUME"));
}

// The cycles are registered in a different order from the one they run in, so the log proves that
// the kind of cycle decides its place.
TEST_F(Play, RunsEachStepInOrderAndTheDisplayPlanesOnceAfterTheLast) {
    Log log;
    script->registerCycle(make<Probe>(log, "own"));
    script->addCompleteCycle(make<Probe>(log, "complete"));
    script->addPostCycle(make<Probe>(log, "post"));
    const auto object = make<BaseGameObject>(timer, nullptr);
    object->addPostCycle(make<Probe>(log, "object"));
    script->addGameObject(object);
    script->addPreCycle(make<Probe>(log, "pre"));
    screen->addPlane(make<LoggingPlane>(log, "lower", false));
    screen->addPlane(make<LoggingPlane>(log, "hits", true));
    screen->addPlane(make<LoggingPlane>(log, "upper", false));
    stage->addChild(screen);

    // The warm-up has already filled the log, so it is emptied before the steps that count.
    log.clear();
    // 0.005 seconds are less than a step, so nothing runs, but they are kept: with the next 0.04
    // they make 0.045, or two steps of 0.02. The display planes follow once, with the one added
    // last going first.
    mainJuggler()->advanceTime(0.005);
    script->update();
    EXPECT_THAT(log, IsEmpty());
    mainJuggler()->advanceTime(0.04);
    script->update();
    EXPECT_THAT(log, ElementsAre("pre", "object", "post", "hits", "complete", "own", //
                                 "pre", "object", "post", "hits", "complete", "own", "upper", "lower"));
}

TEST_F(Play, PausesInTheBackgroundAndDropsThePausedTime) {
    start();
    Runtime::current().setActive(false);
    // The game is already paused by the loss of focus, so this second pause sends no further
    // event. With the pause menu marked as shown, coming back to the app does not resume it
    // either.
    script->pauseGame();
    EXPECT_EQ(stepsIn(3), 0);
    script->_isPauseMenuShown = true;
    Runtime::current().setActive(true);
    EXPECT_THAT(events, ElementsAre("GAME PAUSE"));

    script->_isPauseMenuShown = false;
    script->pauseOrResumeGame();
    // Only the new second is run. If the three paused seconds were kept, about 200 steps would
    // show up here.
    EXPECT_NEAR(stepsIn(1), 50, 1);
}

// Unlike a game pause, a frame pause keeps its time: one second held back plus one second running
// makes about 100 steps. Ending it also clears the pause of the game objects.
TEST_F(Play, AFramePauseIsCaughtUpAndEndsAGameObjectPause) {
    start();
    script->setGameObjectPaused(true);
    script->setFramePaused(true);
    EXPECT_EQ(stepsIn(1), 0);
    script->setFramePaused(false);
    EXPECT_FALSE(script->isGameObjectPaused());
    EXPECT_NEAR(stepsIn(1), 100, 2);
}

TEST_F(Play, StaysExitedWhenTheAppComesBack) {
    start();
    script->exitGame();
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    EXPECT_THAT(events, ElementsAre("GAME PAUSE", "close"));
    EXPECT_FALSE(mainJuggler()->contains(script));

    // An object handed to a script that has ended is destroyed at once, since no later step would
    // update or release it.
    const auto late = make<BaseGameObject>(timer, nullptr);
    script->addGameObject(late);
    EXPECT_TRUE(late->isDestroy());
}

// The exit comes before loading has finished. The end of loading must then not start the game, so
// "close" remains the only event.
TEST_F(Play, StaysExitedWhenItsLoadersFinishAfterwards) {
    script->_scriptLoader = make<FuncLoaderManager>();
    stage->addChild(screen);
    script->exitGame();
    advance(1);
    EXPECT_TRUE(script->isDisposed());
    EXPECT_THAT(events, ElementsAre("close"));
}

// The exit happens in the first cycle of a step while 0.1 seconds, several steps, are due, and the
// listener removes the screen in the middle of it. The script has to survive until that loop is
// left. A screen takes one script at a time, so the second can be made only after the first has
// cleared it.
TEST_F(Play, MayEndInsideAStepAndLeavesItsScreenToTheNextPlay) {
    start();
    EXPECT_THAT([&] { make<Script>(timer, screen); }, FailsWith("Need clear script in the game screen first."));
    script->resumeGame();
    screen->addEventListener(Script::EVENT_GAME_EXIT, screen, [&] { screen->removeFromParent(); });
    script->addPreCycle(make<Probe>([&] { script->exitGame(); }));
    mainJuggler()->advanceTime(0.1);
    EXPECT_TRUE(plane->isDestroy());
    EXPECT_EQ(screen->numChildren(), 0);

    // Weak references are taken before the fixture lets go of the first script. They turn empty
    // only if no juggler, listener or screen still holds it.
    const Weak<Script> first = script;
    const Weak<GameJuggler> firstJuggler = script->juggler();
    timer = make<Timer>(0.02, 0);
    script = make<OpenScript>(timer, screen);
    start();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstJuggler) << "nothing of the first play is left running on the main juggler";
    EXPECT_NEAR(stepsIn(1), 50, 1);
}

TEST_F(Play, TweenersRunOnItsStepsAndInRealTimeAfterIt) {
    const auto driver = make<GameTweenDriver>(timer);
    script->addPreCycle(driver);
    int completedIn = 0;
    // The second that passes before the start does not count for the delay, because the driver
    // moves tweens by game steps. 0.5 seconds are 25 steps of 0.02, and the call comes in the
    // 26th.
    Tweener::delayedCall(screen, 0.5, [&] { completedIn = timer->totalElapseFrames() + 1; });
    advance(1);
    start();
    EXPECT_EQ(completedIn, 26);

    const auto quad = make<Quad>(1, 1);
    // 100 units in 100 seconds make one unit per second of tween time. Of the four seconds that
    // follow, one falls in a game pause and one in a driver pause, so x ends near 2.
    Tweener::to(quad, 100, {{"x", 100}}, {.ease = easing::linear});
    advance(1);
    script->pauseGame();
    advance(1);
    script->resumeGame();
    driver->isPaused = true;
    advance(1);
    driver->isPaused = false;
    advance(1);
    EXPECT_NEAR(quad->x(), 2, 0.05);

    // Once the screen is gone, new tweens follow real time again, while the tween from the play
    // does not move on.
    screen->removeFromParent();
    Tweener::to(quad, 1, {{"y", 100}});
    advance(1.1);
    EXPECT_NEAR(quad->x(), 2, 0.05);
    EXPECT_EQ(quad->y(), 100);
}

TEST_F(Play, AnInterfacePlaneMakesGameKeysOfItsAreas) {
    const auto recorder = make<KeyRecorder>(timer);
    recorder->recordInput(1);
    const auto designer = make<GUIDesigner>(0, 0, 360, 640);
    designer->set("PAD", {100, 500, 200, 100});
    const auto controls = make<InterfacePlane>(designer, script, recorder);
    screen->addPlane(controls, true);
    // The quad of 1 by 1 is stretched to the PAD area. Pressing at 290, 590, close to the far
    // corner, would miss it if it had kept its own size.
    const DisplayObject* pad = controls->addGameTouchButton(make<Quad>(1, 1), 1, {"PAD"}, {}, true);
    // What a plane above shows over the pad, placed in any of its ways, leaves the touches to the pad.
    const auto hud = make<InterfacePlane>(designer, script, nullptr);
    screen->addPlane(hud, true);
    const auto cover = [] { return make<Quad>(200, 100); };
    const auto placed = make<Quad>(200, 100);
    placed->setPosition(100, 500);
    hud->addGUIChildWithResize(placed);
    hud->addGUIChild(cover(), {"PAD"});
    hud->addGUIChildWithAlign(cover(), {"PAD"});
    const auto cornered = make<Quad>(200, 100);
    // With its pivot at the right edge the quad is still placed so that its box fills the area,
    // not so that its pivot sits on the corner.
    cornered->setPivotX(200);
    hud->addGUIChildWithPoint(cornered, "PAD");
    start();
    EXPECT_EQ(boxOf(pad), Rectangle(100, 500, 200, 100));
    EXPECT_EQ(cornered->bounds(), Rectangle(100, 500, 200, 100));
    press({290, 590});
    EXPECT_TRUE(recorder->isHold(1));
}

// Each hit adds 500 to the score, restarts the burst and the label's tween, and lets 0.3 seconds
// of steps run. Objects are reused through reset() and restart(), and the emitter is kept after it
// completes, because making new ones would allocate.
TEST_F(Play, AStepAllocatesNothingOnceThePoolsAreWarm) {
    script->addPreCycle(make<GameTweenDriver>(timer));
    const auto recorder = make<TouchRecorder>(timer);
    // The recorder runs as a complete cycle, after the post cycle below that asks for the key, so
    // a press made between two steps is still seen there.
    script->addCompleteCycle(recorder->recordInput(1));
    const auto score = make<NumericProperty>();
    const auto shownScore = DelayNumericProperty::createNormalDelayNumeric(score, "value", 127);
    script->addPreCycle(shownScore);
    const auto label = TextRenderer::create();
    plane->addChild(label);
    TextBinder::createTextRendererBinder(shownScore, label);
    const auto bump = make<Timeline>();
    bump->append(Tweener::from(label, 0.1, {{"scale", 1.3}}));

    const auto burst = make<ParticleEmitter>(timer, script, make<BaseCoordination>(), plane, nullptr, 0.15, 0.1, 50);
    burst->setCreateParticleFunc(
        [](DisplayObject* image) {
            as<PoolImage>(image)->useTweenEngine = false;
            return image;
        },
        ParticleClass::of<PoolImage>());
    burst->setBornProperties({{"scale", 0.1}, {"pivotX", -700}}, {{"pivotX", 50}})->cacheVariateSource();
    burst->disposeOnComplete = false;
    script->addGameObject(burst);
    script->addPostCycle(make<Probe>([&] {
        if (recorder->isPressed(1)) {
            score->setValue(score->value() + 500);
            burst->reset();
            bump->restart();
        }
    }));
    start();

    const auto allocationsOverHits = [&] {
        std::size_t allocations = 0;
        for (int hit = 0; hit < 30; ++hit) {
            allocations += allocationsIn([&] {
                recorder->keyDown(1);
                recorder->keyUp(1);
                mainJuggler()->advanceTime(0.3);
            });
            // Drawing a frame lies outside the measured part, so only the work of the steps is
            // counted.
            advanceFrames();
        }
        return allocations;
    };
    // Shows that the counter does notice an allocation; otherwise the zero below would prove
    // nothing.
    ASSERT_GT(allocationsIn([] { make<LeafCycle>(); }), 0u);
    // The first 30 hits fill the pools and the next 30 must allocate nothing. Together they score
    // 60 * 500 = 30000, which also shows that each press counted exactly once.
    allocationsOverHits();
    EXPECT_EQ(allocationsOverHits(), 0u);
    EXPECT_EQ(label->text(), "30000");
}

TEST(GameScreen, HidesTheThemesBackgroundWhileItIsShown) {
    // The function is set before the themed stage is started, so that the theme's background is
    // the quad made here. On hiding the screen it returns at index 0, behind everything else on
    // the stage.
    DefaultTheme::createBackgroundFunc = [] { return make<Quad>(360, 640); };
    Stage* stage = startThemedStage();
    const DisplayObject* background = DefaultTheme::CurrentTheme()->currentBackground();
    const auto screen = onStage(make<BaseGameScreen>("Game"));
    screen->startShowAnimation();
    EXPECT_FALSE(background->stage());
    screen->startHideAnimation();
    EXPECT_EQ(stage->getChildIndex(background), 0);
}

} // namespace
