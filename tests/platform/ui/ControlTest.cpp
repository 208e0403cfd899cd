/*
 * Checks what controls have in common: when they are initialised, styled, measured and drawn, and
 * how layouts place them. A small control records each of these steps and reports whatever size a
 * test gives it, so a test can change the size, run frames and compare the record or the resulting
 * boxes. The last test reaches properties by name instead of through setters.
 */
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/NamedProperties.h"
#include "platform/ui/Slider.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;
using testing::ElementsAre;

/// Measures what it is told to, and keeps a diary.
class Probe : public Control {
public:
    // Shared by all instances and kept between tests, so functions registered by one test still
    // apply to probes made in later ones.
    static inline StyleProvider globalStyleProvider;

    // Passes the new size through change, so the next validation measures and draws again.
    void grow(Size size) { change(_content, size); }

    std::vector<std::string> diary;
    // Runs at the end of draw, after the diary entry, so a test can throw or invalidate in the
    // middle of a validation.
    std::function<void()> onDraw;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void initialize() override { diary.emplace_back("initialize"); }
    Size measure() override { return _content; }
    void draw() override {
        diary.emplace_back("draw");
        Control::draw();
        if (onDraw) {
            onDraw();
        }
    }

private:
    Size _content{30, 10};
};

class Controls : public testing::Test {
protected:
    Stage* stage = startEngine();
};

TEST_F(Controls, AreInitialisedAndStyledOnceAndDrawnOnceForManyChanges) {
    for (const std::string name : {"", "special"}) {
        Probe::globalStyleProvider.setFunction(name,
                                               [name](IControl* c) { as<Probe>(c)->diary.push_back("style " + name); });
    }
    const auto plain = onStage(make<Probe>());
    EXPECT_THAT(plain->diary, ElementsAre("initialize", "style ", "draw"));

    const auto special = make<Probe>();
    // A name without a registered function is passed over, and "special" then replaces the default
    // style rather than adding to it.
    special->styleNameList().add("unknown");
    special->styleNameList().add("special");
    // The first draw happens here. The two changes made off the stage lead to one more draw when
    // the probe returns, with no second initialisation or styling.
    onStage(special)->removeFromParent();
    special->grow({1, 1});
    special->grow({2, 2});
    onStage(special);
    advanceFrames(3);
    EXPECT_THAT(special->diary, ElementsAre("initialize", "style special", "draw", "draw"));
}

TEST_F(Controls, LimitsBindOnlyTheMeasuredSizeAndASizeNeverScales) {
    const auto probe = make<Probe>();
    probe->setMinHeight(25);
    probe->setMaxWidth(20);
    // The measured size of 30 x 10 is cut to 20 in width and raised to 25 in height. An explicit
    // size ignores both limits, so 100 x 5 stays as it is.
    EXPECT_EQ(validatedSize(probe), (Size{20, 25}));
    probe->setSize(100, 5);
    EXPECT_EQ(validatedSize(probe), (Size{100, 5}));
    EXPECT_EQ(probe->scaleX(), 1);
    // NaN gives the width back to measurement, so the limit applies again: 30 becomes 20. The
    // height stays at the explicit 5.
    probe->setWidth(NaN);
    EXPECT_EQ(validatedSize(probe), (Size{20, 5}));
}

TEST_F(Controls, OneThatThrowsOrNeverSettlesHoldsUpNoOther) {
    const auto failing = onStage(make<Probe>());
    const auto restless = onStage(make<Probe>());
    const auto sound = onStage(make<Probe>());
    failing->onDraw = [] { throw Error("broken"); };
    // Captures a plain pointer, since a Ref held by the probe's own function would keep the probe
    // alive for good.
    restless->onDraw = [control = restless.get()] { control->invalidate(); };
    for (Probe* probe : {failing, restless, sound}) {
        probe->grow({50, 50});
    }
    // The error is reported once over two frames, so the failing probe is not drawn again until
    // something changes it. The probe that keeps invalidating itself must not keep the frame from
    // ending.
    advanceFrames(2);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
    EXPECT_EQ(sound->width(), 50);
}

TEST_F(Controls, AGroupFollowsItsChildrenWithinTheFrame) {
    const auto group = make<LayoutGroup>();
    const auto column = make<VerticalLayout>();
    column->gap = 5;
    column->horizontalAlign = HorizontalAlign::Center;
    group->setItemLayout(column);
    const auto first = make<Probe>();
    const auto second = make<Probe>();
    group->addChild(first);
    group->addChild(second);
    onStage(group);

    first->grow({50, 40});
    advanceFrames();
    // The first child is 50 wide, so the second is centred at (50 - 30) / 2 = 10 and starts below
    // child and gap at 40 + 5 = 45. The group ends at 45 + 10 = 55.
    EXPECT_EQ(boxOf(second), (Rectangle{10, 45, 30, 10}));
    EXPECT_EQ(group->actualSize(), (Size{50, 55}));

    first->setIncludeInLayout(false);
    advanceFrames();
    // A child left out of the layout takes its gap with it, so the group is as large as the second
    // child alone.
    EXPECT_EQ(group->actualSize(), (Size{30, 10}));
}

TEST_F(Controls, AnchorsStretchPinAndCentre) {
    // In a group of 200 x 100, opposite anchors stretch: the width is 200 - 10 - 50 = 140 and the
    // height 100 - 20 = 80. A single one pins the measured 30 x 10: x is 200 - 30 = 170 and y is
    // 100 - 10 - 5 = 85. Centring gives 85 and 45.
    const std::pair<Anchors, Rectangle> cases[] = {
        {{.top = 0, .right = 50, .bottom = 20, .left = 10}, {10, 0, 140, 80}},
        {{.right = 0, .bottom = 5}, {170, 85, 30, 10}},
        {Anchors::centered(), {85, 45, 30, 10}}};
    const auto group = make<LayoutGroup>();
    group->setItemLayout(make<AnchorLayout>());
    group->setSize(200, 100);
    for (const auto& [anchors, expected] : cases) {
        const auto child = make<Probe>();
        group->addAnchored(child, anchors);
        group->validate();
        EXPECT_EQ(boxOf(child), expected);
    }
}

TEST_F(Controls, PropertiesAreReachedByName) {
    const auto label = make<Label>();
    const auto slider = make<Slider>();
    EXPECT_TRUE(setNamedProperty(label, "text", 12));
    EXPECT_TRUE(setNamedProperty(label, "alpha", 0.5));
    EXPECT_TRUE(setNamedProperty(slider, "value", 7));
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(label->alpha(), 0.5);
    // The named property goes through the slider's own limits, so 7 ends at its maximum of 1. A
    // name the object does not have is refused with false instead of an error.
    EXPECT_EQ(namedProperty(slider, "value"), Value(1));
    EXPECT_FALSE(setNamedProperty(slider, "text", "x"));
    EXPECT_FALSE(namedProperty(label, "value"));
}

} // namespace
