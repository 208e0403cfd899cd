/*
 * Feeds keys and touches into a TouchRecorder, first directly and then through touch, button and
 * keyboard controllers, and checks what each game step sees. Events gather between steps; step()
 * reads the flags and then updates the recorder, which closes that step. Two clocks are involved:
 * step() counts timer frames, which measure touches, while wait() advances the main juggler, which
 * measures key holds and combinations. Tests therefore choose between steps and waits according to
 * the duration they need.
 */
#include "Probe.h"
#include "platform/display/Quad.h"
#include "platform/ui/Button.h"
#include "vantor/game/controllers/ButtonController.h"
#include "vantor/game/controllers/KeyboardController.h"
#include "vantor/game/controllers/TouchController.h"
#include "vantor/game/recorders/TouchRecorder.h"
#include "vantor/game/timers/Timer.h"

using namespace support;

namespace {

constexpr std::uint32_t A = 'A';
constexpr std::uint32_t B = 'B';
constexpr std::uint32_t OTHER = 'O';
constexpr std::uint32_t COMBO = 1000;

class Input : public testing::Test {
protected:
    // The constructor body runs after the member initializers, so the engine and the timer already
    // exist when the recorder is built.
    Input() { useRecorder(); }

    void useRecorder(int touchId = TouchRecorder::ANY_TOUCH, double delaySingleTap = NaN) {
        recorder = make<TouchRecorder>(timer, touchId, delaySingleTap);
        // The combination comes after its keys because recordCombo() throws for a key that has not
        // been recorded.
        recorder->recordInput(A)->recordInput(B)->recordInput(OTHER)->recordCombo(COMBO, {A, B})->init();
    }

    /// Runs a step, and says what it saw of the key: "p"ressed, "h"eld, "r"eleased.
    std::string step(std::uint32_t key = A) {
        // The flags must be read before update(), which ends the step: a fresh press reads "ph"
        // now and "h" in the next step.
        const std::string seen = std::string(recorder->isPressed(key) ? "p" : "") + (recorder->isHold(key) ? "h" : "") +
                                 (recorder->isReleased(key) ? "r" : "");
        recorder->update();
        timer->setTotalElapseFrames(timer->totalElapseFrames() + 1);
        return seen;
    }

    void steps(int count) {
        while (count-- > 0) {
            step();
        }
    }

    static void wait(double seconds) { mainJuggler()->advanceTime(seconds); }

    static Touch touchAt(double x, double y, int tapCount = 1) {
        Touch touch;
        touch.globalX = x;
        touch.globalY = y;
        touch.tapCount = tapCount;
        return touch;
    }

    Stage* stage = startEngine();
    Ref<Timer> timer = [] {
        auto started = make<Timer>();
        started->setTotalElapseFrames(0);
        return started;
    }();
    Ref<TouchRecorder> recorder;
};

TEST_F(Input, APressIsSeenByOneStepAndAHoldByEveryStep) {
    recorder->keyDown(A);
    EXPECT_EQ(step(), "ph");
    // A repeated key down during a hold is not a new press. Disconnecting lets go of held keys, so
    // the next step sees a release.
    recorder->keyDown(A);
    EXPECT_EQ(step(), "h");
    recorder->disconnect();
    EXPECT_EQ(step(), "r");
    recorder->keyDown('Z');
    EXPECT_EQ(step('Z'), "");
}

TEST_F(Input, ABusyStepKeepsItsHistoryUntilItEnds) {
    recorder->keyDown(A);
    // These events take the history past 20 entries, and it is cut back when the step ends, not
    // while events arrive. The hold of A outlives the cut although its press was among the oldest
    // entries.
    for (int i = 0; i < 24; ++i) {
        recorder->keyUp(B);
    }
    EXPECT_EQ(recorder->history().size(), 26u);
    step();
    EXPECT_EQ(recorder->history().size(), 20u);
    EXPECT_EQ(step(), "h");
}

TEST_F(Input, BitsRunOutAndCombinationsNeedRecordedKeys) {
    EXPECT_THROW(recorder->recordCombo(COMBO + 1, {A, 'Z'}), Error);
    // Three keys, the combination and these 27 make 31 recorded inputs. The next one is refused,
    // and so is another attempt after it.
    for (std::uint32_t key = 5; key <= 31; ++key) {
        recorder->recordInput(key);
    }
    EXPECT_THROW(recorder->recordInput(32), Error);
    EXPECT_THROW(recorder->recordInput(33), Error);
}

TEST_F(Input, ACombinationFiresOnItsKeysInOrderAndInTime) {
    // A capital goes down, a small letter goes up, and a dot is 0.2 s.
    const std::pair<std::string, bool> cases[] = {
        {"oA.B", true}, {"oAaB", true},  {"AB", false},     {"oA..B", false},
        {"oBA", false}, {"oAOB", false}, {"oA.a.B", false}, {"oABbB", false},
    };
    for (const auto& [events, fires] : cases) {
        // A new recorder for each case keeps one history from completing the combination of the
        // next.
        useRecorder();
        for (const char event : events) {
            // Stepping before each event gives every event a step of its own, so the final check
            // sees what the last one caused.
            step();
            if (event == '.') {
                wait(0.2);
            } else if (std::isupper(event)) {
                recorder->keyDown(event);
            } else {
                recorder->keyUp(std::toupper(event));
            }
        }
        // A combination shows up as a release alone, without a press or a hold.
        EXPECT_EQ(step(COMBO), fires ? "r" : "") << events;
    }
}

TEST_F(Input, HoldsAreComparedAndMeasured) {
    recorder->keyDown(A);
    step();
    wait(0.5);
    // Holds are measured up to the latest recorded event, not up to now: the 0.5 s count only once
    // OTHER goes down. OTHER started later, so its hold is the shorter one.
    EXPECT_FALSE(recorder->isHoldingFor(0.4, A));
    recorder->keyDown(OTHER);
    EXPECT_TRUE(recorder->isHoldingFor(0.4, A));
    EXPECT_FALSE(recorder->isHoldingFor(0.6, A));
    EXPECT_TRUE(recorder->isHoldShorter(OTHER, A));
    EXPECT_FALSE(recorder->isHoldShorter(A, OTHER));
    recorder->keyUp(A);
    EXPECT_TRUE(recorder->isHoldAndReleasedFor(0.4, A));
    EXPECT_FALSE(recorder->isHoldAndReleasedFor(0.6, A));
}

TEST_F(Input, AStillTouchIsAPressAndAMovedOneADrag) {
    recorder->touchDown(A, touchAt(10, 10));
    // Twelve steps of 0.02 s make 0.24 s, just over the 0.2 s asked for below.
    steps(12);
    EXPECT_TRUE(recorder->isPressing(0.2));
    recorder->touchUp(A, touchAt(10, 10));
    EXPECT_DOUBLE_EQ(recorder->touchDuration(), 0.24);
    EXPECT_TRUE(recorder->isPressEnd(0.2));
    step();
    EXPECT_FALSE(recorder->hasTouch());

    recorder->setOffset(10, 10)->setScale(2)->touchDown(A, touchAt(10, 10));
    // A move of 8 is no drag yet; the next point lies 6 across and 8 down, a distance of 10, and
    // is one. With the offset and scale, (16, 18) reads as (13, 14).
    recorder->touchMove(A, touchAt(18, 10));
    EXPECT_FALSE(recorder->isDragging());
    recorder->touchMove(A, touchAt(16, 18));
    EXPECT_TRUE(recorder->isDragging());
    EXPECT_EQ(recorder->currentPt(), Point(13, 14));

    // Once a touch has rested longer than this time, the start point moves up to the current
    // point.
    recorder->refreshStartPointTimeStamp = 0.5;
    wait(1);
    step();
    EXPECT_EQ(recorder->startPt(), Point(13, 14));
}

TEST_F(Input, ASingleTapWaitsForASecondOne) {
    useRecorder(TouchRecorder::ANY_TOUCH, 0.25);
    recorder->touchDown(A, touchAt(0, 0));
    recorder->touchUp(A, touchAt(0, 0));
    // Twelve steps are 0.24 s, still inside the 0.25 s wait; the thirteenth reaches 0.26 s and
    // reports the single tap, for one step.
    steps(12);
    EXPECT_FALSE(recorder->isTap());
    step();
    EXPECT_TRUE(recorder->isSingleTap());
    step();
    EXPECT_FALSE(recorder->isTap());

    recorder->touchUp(A, touchAt(0, 0));
    // A tap count of 2 is reported at once and cancels the waiting single tap, so nothing follows
    // 13 steps later.
    recorder->touchUp(A, touchAt(0, 0, 2));
    EXPECT_TRUE(recorder->isDoubleTap());
    steps(13);
    EXPECT_FALSE(recorder->isTap());
}

TEST_F(Input, ARecorderOfOneTouchIgnoresTheOthers) {
    useRecorder(3);
    recorder->touchDown(A, touchAt(0, 0));
    EXPECT_EQ(step(), "");
}

class Lane : public Input {
protected:
    Ref<Quad> area = onStage(make<Quad>(100, 100));
    Ref<TouchController> controller = [this] {
        // The last argument makes the area hold its key while a finger is down. Without it, as in
        // the last test, a touch gives just a release.
        auto holding = make<TouchController>(area, recorder, A, true);
        holding->init();
        return holding;
    }();
};

TEST_F(Lane, ATapBetweenTwoStepsIsStillATap) {
    tap(area);
    EXPECT_EQ(step(), "pr");
}

TEST_F(Lane, IsHeldUntilTheFingerLiftsWhereverThatIs) {
    press({50, 50});
    // The finger leaves the 100 by 100 area, yet the key stays held and the release outside still
    // ends it.
    moveTo({300, 300});
    EXPECT_EQ(step(), "ph");
    release();
    EXPECT_EQ(step(), "r");
}

TEST_F(Lane, AFingerThatLandsAsAnotherLiftsIsAPress) {
    press({50, 50});
    step();
    // One event carries a new finger and a lifted one, so the step sees a press, a hold and a
    // release together.
    std::array<Touch, 2> touches;
    touches[0].phase = TouchPhase::Began;
    touches[1].phase = TouchPhase::Ended;
    touches[0].target = touches[1].target = area;
    TouchEvent event(touches);
    area->dispatchEvent(event);
    EXPECT_EQ(step(), "phr");
}

TEST_F(Lane, ListensOnlyWhileConnected) {
    // init() has already connected the controller, so another connect() reports false. After
    // dispose(), init() connects it again.
    EXPECT_FALSE(controller->connect());
    controller->dispose();
    EXPECT_FALSE(recorder->hasAnyConnection());
    tap(area);
    EXPECT_EQ(step(), "");
    controller->init();
    tap(area);
    EXPECT_EQ(step(), "pr");
}

TEST_F(Input, ButtonsAndOneShotAreasOnlyReleaseWhileTheKeyboardHolds) {
    const auto button = make<Button>();
    const auto area = onStage(make<Quad>(100, 100));
    ButtonController buttonController(button, recorder, A);
    TouchController areaController(area, recorder, A);
    KeyboardController keyboard(recorder);
    // None of the three controllers is inited by itself here; connecting the recorder makes them
    // listen.
    recorder->connect();

    button->dispatchEventWith(Event::TRIGGERED);
    EXPECT_EQ(step(), "r");
    press({50, 50});
    EXPECT_EQ(step(), "r");
    release();
    EXPECT_EQ(step(), "");
    keyDown(A);
    EXPECT_EQ(step(), "ph");
    keyUp(A);
    EXPECT_EQ(step(), "r");
}

} // namespace
