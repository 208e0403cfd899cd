/*
 * Drives buttons and the controls built on them with simulated touches, then checks the visible
 * outcome: how often they triggered, which skin they show, where their parts stand and what value
 * they hold. The fixture starts an engine, and its factory gives a control a fixed box, counts its
 * TRIGGERED events and puts it on the stage. The tests then press, move, release or tap at stage
 * points, so the expected numbers follow from those boxes. Values set after a control is on the
 * stage are followed by a validation or a frame where later lines depend on the layout.
 */
#include "platform/display/TouchProcessor.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageDots.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleSwitch.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;

class Buttons : public testing::Test {
protected:
    // Sets the box before the control goes on the stage. Tests that tap fixed points rely on the
    // default box, which spans x 100 to 200 and y 100 to 140. Each control placed adds to the same
    // counter, so a test with several of them sees their sum.
    template <class T = Button>
    Ref<T> place(Rectangle box = {100, 100, 100, 40}) {
        const auto control = make<T>();
        fillArea(control, box);
        control->addEventListener(Event::TRIGGERED, control, [this] { ++triggers; });
        return onStage(control);
    }

    Stage* stage = startEngine();
    int triggers = 0;
};

TEST_F(Buttons, TriggerOnlyWhenTheFingerLiftsOnThem) {
    const auto button = place();
    const auto up = make<Quad>(1, 1);
    const auto down = make<Quad>(1, 1);
    button->setDefaultSkin(up);
    button->setSkinFor(ControlState::Down, false, down);

    press({150, 120});
    EXPECT_EQ(button->currentSkin(), down);
    moveTo({10, 10});
    EXPECT_EQ(button->currentSkin(), up);
    release();
    EXPECT_EQ(triggers, 0);

    // This press is never lifted by itself; a whole tap inside the same button follows, and the
    // two together must count once.
    press({150, 120});
    tap({110, 110});
    EXPECT_EQ(triggers, 1);

    // The skin for the disabled state is set before the state changes, so the check below shows
    // that disabling alone swaps it in.
    const auto off = make<Quad>(1, 1);
    button->setSkinFor(ControlState::Disabled, false, off);
    button->setIsEnabled(false);
    tap(button);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(button->currentSkin(), off);
}

TEST_F(Buttons, ASmallOneTakesTapsAroundItWithinItsTouchSize) {
    const auto button = place({100, 100, 10, 10});
    button->minTouchSize = {40, 40};
    // The touch area grows evenly about the centre at 105, so 40 points reach from 85 to 125: 86
    // and 124 hit, 84 and 126 miss.
    for (const auto& [point, isHit] : {std::pair(Point{86, 105}, true),
                                       {Point{84, 105}, false},
                                       {Point{105, 124}, true},
                                       {Point{105, 126}, false}}) {
        const int before = triggers;
        tap(point);
        EXPECT_EQ(triggers - before, isHit ? 1 : 0) << point.x << ", " << point.y;
    }
}

TEST_F(Buttons, ASecondFingerAndGoingToTheBackgroundTriggerNothing) {
    const auto button = place();
    // Finger 1 holds the button while finger 2 touches and lifts on it. Neither that lift nor the
    // loss of finger 1 on going inactive may count as a tap, and the button must not stay stuck in
    // its Down state.
    press({150, 120}, 1);
    press({160, 120}, 2);
    release(2);
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    advanceFrames();
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(button->currentState(), ControlState::Up);
}

TEST_F(Buttons, PlaceTheirIconBesideTheLabel) {
    const auto button = place();
    const auto icon = make<Quad>(20, 10);
    button->setDefaultIcon(icon);
    button->setLabel("Go");
    button->setPadding(4);
    button->setGap(6);
    button->setHorizontalAlign(HorizontalAlign::Left);
    button->validate();
    // The icon starts at the padding, 4, and is centred in height: 4 + (32 - 10) / 2 = 15. The
    // label follows after icon and gap: 4 + 20 + 6 = 30.
    EXPECT_EQ(boxOf(icon), (Rectangle{4, 15, 20, 10}));
    EXPECT_EQ(button->labelTextRenderer()->x(), 30);

    button->setIconPosition(RelativePosition::Right);
    // An infinite gap pushes label and icon to opposite edges: the icon ends at the right padding,
    // 100 - 4 - 20 = 76, and the label starts at the left one. The offset then moves the icon from
    // 15 to 18.
    button->setGap(Infinity);
    button->setIconOffsetY(3);
    button->validate();
    EXPECT_EQ(boxOf(icon), (Rectangle{76, 18, 20, 10}));
    EXPECT_EQ(button->labelTextRenderer()->x(), 4);
}

TEST_F(Buttons, AGroupKeepsOneToggleSelected) {
    const auto first = place<ToggleButton>({0, 0, 50, 50});
    const auto second = place<ToggleButton>({60, 0, 50, 50});
    ToggleGroup group;
    group.addItem(first);
    group.addItem(second);
    // The second tap would switch a lone toggle off again, but the group requires a selection and
    // keeps it. Once that requirement is lifted below, the same tap clears it and the index
    // becomes -1.
    tap(second);
    tap(second);
    EXPECT_EQ(group.selectedItem(), second);
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(first->isSelected());

    group.isSelectionRequired = false;
    tap(second);
    EXPECT_EQ(group.selectedIndex(), -1);
}

TEST_F(Buttons, ATapThatFollowsOneOnASliderWithinTheFrameStillCounts) {
    const auto slider = place<Slider>({0, 0, 120, 30});
    slider->thumb()->setDefaultSkin(make<Quad>(20, 20));
    place();
    // A late frame brings both taps at once, with the same time.
    for (const Point point : {Point{60, 15}, Point{150, 120}}) {
        Engine::current()->touches().enqueue(1, TouchPhase::Began, point);
        Engine::current()->touches().enqueue(1, TouchPhase::Ended, point);
    }
    // One frame handles all four queued touches, so the button must get its tap although the same
    // finger id was on the slider just before.
    advanceFrames();
    EXPECT_EQ(triggers, 1);
}

TEST_F(Buttons, ASliderFollowsTheFingerInStepsAndStopsAtItsEnds) {
    const auto slider = place<Slider>({100, 100, 120, 30});
    slider->thumb()->setDefaultSkin(make<Quad>(20, 20));
    slider->setMaximum(100);
    slider->setStep(5);
    advanceFrames();
    // The thumb of 20 leaves 100 points of travel for the range 0 to 100. The finger is 43 into
    // the slider, less half a thumb gives 33, and the nearest step of 5 is 35.
    press({143, 110});
    EXPECT_EQ(slider->value(), 35);
    // The finger is now far outside the slider, below it too, yet keeps hold of it. The value
    // stops at the maximum, with the thumb at 120 - 20 = 100.
    moveTo({350, 400});
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(slider->thumb()->x(), 100);
    moveTo({0, 110});
    EXPECT_EQ(slider->value(), 0);
    release();

    // Only a finger that is down moves it: not the mouse passing over, nor a finger while it is disabled.
    moveTo({200, 110}, TouchProcessor::MOUSE);
    slider->setIsEnabled(false);
    press({200, 110});
    moveTo({210, 110});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(Buttons, SwitchesSteppersTabsAndDotsAnswerTaps) {
    const auto toggle = make<ToggleSwitch>();
    toggle->thumb()->setDefaultSkin(make<Quad>(30, 40));
    fillArea(toggle, {0, 0, 100, 40});
    onStage(toggle);
    EXPECT_EQ(boxOf(toggle->thumb()), (Rectangle{0, 0, 30, 40}));
    tap(toggle);
    EXPECT_TRUE(toggle->isSelected());
    // Selected, the thumb rests against the far end: 100 - 30 = 70.
    EXPECT_EQ(boxOf(toggle->thumb()), (Rectangle{70, 0, 30, 40}));

    const auto stepper = place<NumericStepper>({0, 100, 150, 40});
    stepper->incrementButton()->setLabel("+");
    stepper->decrementButton()->setLabel("-");
    stepper->setMaximum(2);
    advanceFrames();
    // The taps run one past each limit: a third "+" stays at 2 and a third "-" stays at 0.
    for (const auto& [label, shown] :
         {std::pair("+", "1"), {"+", "2"}, {"+", "2"}, {"-", "1"}, {"-", "0"}, {"-", "0"}}) {
        tap(label);
        EXPECT_EQ(stepper->textInput()->text(), shown) << "after " << label;
    }

    const auto tabs = place<TabBar>({0, 200, 300, 40});
    tabs->setDataProvider({{"One"}, {"Two"}});
    advanceFrames();
    tap("Two");
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_FALSE(tabs->buttons()[0]->isSelected());

    const auto dots = place<PageDots>({0, 300, 100, 20});
    const auto dot = [] { return make<Quad>(10, 10); };
    dots->setSymbolFactories(dot, dot);
    dots->setPageCount(2);
    advanceFrames();
    // Each tap near the right end moves on by at most one page, and the second finds the last of
    // the two already selected, so the index stays at 1.
    tap({95, 310});
    tap({95, 310});
    EXPECT_EQ(dots->selectedIndex(), 1);
}

} // namespace
