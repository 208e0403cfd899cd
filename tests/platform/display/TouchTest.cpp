#include "platform/display/Quad.h"
#include "platform/display/TouchProcessor.h"
#include "support/Driver.h"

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
        pad->addEventListener(TouchEvent::TOUCH, pad, [this, name, pad = pad.get()](TouchEvent& event) {
            for (const Touch* touch : event.getTouches(pad)) {
                if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
                    log.push_back(name + (touch->isCancelled                  ? " cancel"
                                          : touch->phase == TouchPhase::Began ? " down"
                                                                              : " up"));
                }
            }
        });
        stage->addChild(pad);
        return pad;
    }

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

TEST_F(Touches, AKeyIsAFingerUnlessSomethingCoversItsObject) {
    stage->bindKey(left, 'F');
    stage->bindKey(right, 'J');
    keyDown('F');
    keyDown('J');
    keyUp('F');
    addPad("modal", 0);
    pressKey('F');
    keyUp('J');
    EXPECT_THAT(log, ElementsAre("left down", "right down", "left up", "right up"));
}

TEST_F(Touches, GoingToTheBackgroundCancelsThem) {
    press({50, 50});
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    release();
    EXPECT_THAT(log, ElementsAre("left down", "left cancel"));
}

TEST_F(Touches, AnObjectLearnsThatTheMouseHasLeft) {
    std::vector<bool> isHovered;
    left->addEventListener(TouchEvent::TOUCH, left,
                           [&](TouchEvent& event) { isHovered.push_back(event.getTouch(left, TouchPhase::Hover)); });
    moveTo({50, 50}, TouchProcessor::MOUSE);
    moveTo({150, 50}, TouchProcessor::MOUSE);
    EXPECT_THAT(isHovered, ElementsAre(true, false));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, AnObjectMayDisposeOfItselfInItsOwnHandler) {
    const Weak<Quad> watched = left;
    left->addEventListener(TouchEvent::TOUCH, left, [this] { left->removeFromParent(true); });
    left->addEventListener(Event::REMOVED_FROM_STAGE, left, [this] { left->removeFromParent(); });
    tap(Point{50, 50});
    EXPECT_FALSE(watched);
    EXPECT_EQ(stage->numChildren(), 1);
}

} // namespace
