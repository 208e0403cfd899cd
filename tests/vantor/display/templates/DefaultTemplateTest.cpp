/*
 * Clones the prototype template, gives the clones titles, responses and skins, and checks the
 * boxes that come out on a 360 by 640 stage. Measures are worked out when the template is
 * validated, so it has to be put on the stage or have `validate` called before they are read.
 */
#include "vantor/display/templates/DefaultTemplate.h"

#include "platform/display/Quad.h"
#include "support/ThemedStage.h"

using namespace support;
using namespace vantor;

namespace {

struct Templates : testing::Test {
    Templates() {
        startThemedStage();
        frame = DefaultTemplate::PROTOTYPE->clone();
    }

    Rectangle area(const std::string& name) const { return frame->designer()->getRect({name}); }
    static Ref<ResponseData> response(const char* label) { return make<ResponseData>(nullptr, label); }

    Ref<DefaultTemplate> frame;
};

TEST_F(Templates, LaysTitleResponsesAndContentWithThePrototypesMeasures) {
    frame->setTitle("Title")->setResponseArea({response("No"), response("Yes")});
    frame->setPadding(4);
    frame->setForegroundSkin(make<Quad>(1, 1));
    frame->setBackgroundSkin(make<Quad>(1, 1));
    onStage(frame);

    EXPECT_EQ(boxOf(frame->txtTitle()), (Rectangle{10, 120, 340, 60}));
    EXPECT_EQ(area("CONTENT"), (Rectangle{20, 190, 320, 250}));
    EXPECT_EQ(boxOf(frame->respLeft()), (Rectangle{10, 450, 135, 45}));
    EXPECT_EQ(boxOf(frame->respRight()), (Rectangle{215, 450, 135, 45}));
    EXPECT_EQ(boxOf(frame->getChildAt(0)), (Rectangle{0, 0, 360, 640}));
    // The body spans 10, 145, 340, 350; a padding of 4 on every side makes it 6, 141, 348, 358.
    // The content area is this body less an inset of 10 and less the room that title and responses
    // take.
    EXPECT_EQ(boxOf(frame->getChildAt(1)), (Rectangle{6, 141, 348, 358}));
    EXPECT_EQ(frame->getChildAt(2), frame->effectSprite);
    EXPECT_TRUE(DefaultTemplate::PROTOTYPE->title().empty());
}

TEST_F(Templates, WithoutATitleOrResponsesTheContentKeepsTheirRoom) {
    frame->setTitle("No height", 0);
    onStage(frame);
    EXPECT_EQ(frame->txtTitle(), nullptr);
    EXPECT_EQ(area("CONTENT"), (Rectangle{20, 155, 320, 330}));
}

TEST_F(Templates, ANullResponseLeavesAGapAndASingleOneStandsInTheMiddle) {
    frame->setResponseArea({response("A"), nullptr, response("C")}, 45, 100);
    onStage(frame);
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("A", "C"));
    // The right one ends at the area's edge: 10 + 340 - 100 = 250. The null still takes up the
    // middle slot.
    EXPECT_EQ(frame->respRight()->x(), 250);

    const auto single = DefaultTemplate::PROTOTYPE->clone();
    single->setResponseArea({response("Only")})->validate();
    // Centred, 135 wide on 360, its left edge would be 112.5 and is cut to 112.
    EXPECT_EQ(single->respLeft()->x(), 112);
    EXPECT_EQ(single->respRight(), nullptr);
}

TEST_F(Templates, TopResponsesLieUnderTheTitleAndAreNotInherited) {
    frame->setTitle("Title", 60, Resize{})->setResponseArea({response("A")});
    frame->responseType = DefaultTemplate::RESPONSE_TYPE_TOP;
    EXPECT_EQ(frame->clone()->responseType, DefaultTemplate::RESPONSE_TYPE_BOTTOM);
    frame->validate();
    // The body starts at 145 and the title takes 60, so the responses start at 205.
    EXPECT_EQ(area("RESPONSE_AREA"), (Rectangle{10, 205, 340, 45}));
}

TEST_F(Templates, RefusesWhatItCannotLayOut) {
    const auto console = frame->clone();
    console->setResponseArea(Responses{})->responseType = DefaultTemplate::RESPONSE_TYPE_CONSOLE;
    EXPECT_THROW(console->validate(), Error);
    EXPECT_THROW(frame->addChildrenWithResize({make<Quad>(1, 1)}, {}), Error);
    EXPECT_THROW(frame->setResponseArea({make<Object>()})->validate(), Error);
}

TEST_F(Templates, ItsJugglerRunsOnlyWhileItIsOnTheStage) {
    bool hasRun = false;
    // The delay of 1 counts only time on the stage: 0.5 before the removal and 0.6 after the
    // return, while the 2 in between add nothing.
    onStage(frame)->juggler()->delayCall(frame, 1, [&] { hasRun = true; });
    advance(0.5);
    frame->removeFromParent();
    advance(2);
    EXPECT_FALSE(hasRun);
    onStage(frame);
    advance(0.6);
    EXPECT_TRUE(hasRun);
}

} // namespace
