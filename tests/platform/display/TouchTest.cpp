/*
 * Drives fingers, the mouse and keys through a running engine and checks which display objects
 * hear of them. Two invisible pads side by side write what begins and ends on them to a shared
 * log, and comparing the whole log catches unwanted events as well as lacking ones. The last tests
 * turn to removal from the stage, down to an object that removes itself while it is being
 * notified.
 */
#include "platform/display/Quad.h"
#include "platform/display/TouchProcessor.h"
#include "support/Driver.h"

#include <malloc.h>

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Touches : public testing::Test {
protected:
    /// An invisible pad that logs the touches which begin and end on it.
    Quad* addPad(const std::string& name, double x) {
        const auto pad = make<Quad>(100, 100);
        pad->setX(x);
        pad->setAlpha(0);
        // The handler captures a plain pointer, since the pad owns the handler and a counted
        // reference in it would keep the pad alive.
        pad->addEventListener(TouchEvent::TOUCH, pad, [this, name, pad = pad.get()](TouchEvent& event) {
            for (const Touch* touch : event.getTouches(pad)) {
                if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
                    // A cancelled touch arrives in the Ended phase, so the flag has to be asked
                    // before the phase.
                    log.push_back(name + (touch->isCancelled                  ? " cancel"
                                          : touch->phase == TouchPhase::Began ? " down"
                                                                              : " up"));
                }
            }
        });
        stage->addChild(pad);
        return pad;
    }

    // Members are initialised in this order, and addPad needs the stage, so the pads must stay
    // below it.
    Stage* stage = startEngine();
    std::vector<std::string> log;
    Quad* left = addPad("left", 0);
    Quad* right = addPad("right", 100);
};

TEST_F(Touches, EachFingerEndsWhereItBegan) {
    press({50, 50}, 1);
    press({150, 50}, 2);
    moveTo({150, 50}, 1);
    release(1);
    release(2);
    EXPECT_THAT(log, ElementsAre("left down", "right down", "left up", "right up"));
}

TEST_F(Touches, TwoTapsWithinOneFrameAreBothDelivered) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Engine::current()->touches().enqueue(1, phase, {50, 50});
    }
    advanceFrames();
    EXPECT_THAT(log, ElementsAre("left down", "left up", "left down", "left up"));
}

TEST_F(Touches, AQuickSecondTapInThePlaceOfTheFirstCountsTwiceAndCarriesItsTime) {
    std::vector<int> counts;
    std::vector<double> times;
    left->addEventListener(TouchEvent::TOUCH, left, [&](TouchEvent& event) {
        for (const Touch* touch : event.getTouches(left)) {
            if (touch->phase == TouchPhase::Began) {
                counts.push_back(touch->tapCount);
            }
            times.push_back(touch->timestamp);
        }
    });
    tap(Point{50, 50});
    advance(0.1);
    // This press is 14 units from the first tap and soon after it, so it counts as 2. The next tap
    // comes more than 0.5 s after this press began, and the last is 58 units away, so both count
    // as 1.
    press({60, 60});
    advance(0.5);
    release();
    tap(Point{60, 60});
    tap(Point{10, 90});
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 1));
    ASSERT_EQ(times.size(), 8u);
    EXPECT_NEAR(times[3] - times[2], 0.5, 0.05);
    EXPECT_GT(times[2], times[1]);
}

TEST_F(Touches, AKeyIsAFingerUnlessSomethingCoversItsObject) {
    stage->bindKey(left, 'F');
    stage->bindKey(right, 'J');
    keyDown('F');
    keyDown('J');
    keyUp('F');
    // The new pad lies over the left one, so F now reaches neither, while J, already down, still
    // ends on the right pad.
    addPad("modal", 0);
    pressKey('F');
    keyUp('J');
    EXPECT_THAT(log, ElementsAre("left down", "right down", "left up", "right up"));
}

TEST_F(Touches, KeysBoundToObjectsThatAreGoneLeaveNoMemoryBehind) {
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // As a double, since the difference taken later may be negative and would wrap round in an
        // unsigned type.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const double before = heapInUse();
    // Every play binds the keys to its new lanes, which are gone after it.
    for (int play = 0; play < 10'000; ++play) {
        stage->bindKey(make<Quad>(10, 10), 'F');
        advanceFrames();
    }
    // Spread over 10,000 plays, this allows 10 bytes for each.
    EXPECT_LT(heapInUse() - before, 1e5);
    stage->bindKey(left, 'F');
    pressKey('F');
    EXPECT_THAT(log, ElementsAre("left down", "left up"));
}

TEST_F(Touches, GoingToTheBackgroundCancelsThem) {
    press({50, 50});
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    // The finger was cancelled already, so its release must log nothing.
    release();
    EXPECT_THAT(log, ElementsAre("left down", "left cancel"));
}

TEST_F(Touches, AnObjectLearnsThatTheMouseHasLeft) {
    std::vector<bool> isHovered;
    left->addEventListener(TouchEvent::TOUCH, left,
                           [&](TouchEvent& event) { isHovered.push_back(event.getTouch(left, TouchPhase::Hover)); });
    moveTo({50, 50}, TouchProcessor::MOUSE);
    // The left pad gets one more event, without a hover touch of its own, and the null pointer is
    // stored as false.
    moveTo({150, 50}, TouchProcessor::MOUSE);
    EXPECT_THAT(isHovered, ElementsAre(true, false));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, WhatLeavesTheStageIsToldDownToItsChildren) {
    const auto group = make<Sprite>();
    for (int index = 0; index < 3; ++index) {
        group->addChild(make<Quad>(10, 10));
    }
    stage->addChild(group);
    std::vector<std::string> told;
    group->addEventListener(Event::REMOVED_FROM_STAGE, group, [&] { told.emplace_back("group"); });
    group->getChildAt(2)->addEventListener(Event::REMOVED_FROM_STAGE, group, [&] { told.emplace_back("child"); });
    stage->removeChild(group);
    EXPECT_THAT(told, ElementsAre("group", "child"));

    // Both indices are included: 0 and 1 go, and one of the three children stays.
    group->removeChildren(0, 1);
    EXPECT_EQ(group->numChildren(), 1);
    EXPECT_THAT(told, ElementsAre("group", "child")) << "what is off the stage already is told nothing";
    group->addChild(make<Quad>(10, 10));
    group->removeChildren();
    EXPECT_EQ(group->numChildren(), 0);
}

TEST_F(Touches, AnObjectMayDisposeOfItselfInItsOwnHandler) {
    const Weak<Quad> watched = left;
    left->addEventListener(TouchEvent::TOUCH, left, [this] { left->removeFromParent(true); });
    // The event is sent from within removeFromParent, so this second call arrives in the middle of
    // the first and has to be harmless.
    left->addEventListener(Event::REMOVED_FROM_STAGE, left, [this] { left->removeFromParent(); });
    tap(Point{50, 50});
    EXPECT_FALSE(watched);
    EXPECT_EQ(stage->numChildren(), 1);
}

} // namespace
