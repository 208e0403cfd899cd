/*
 * Drives a list of three rows with its two arrows, and a page indicator bound to it, the way a
 * player would. The fixture builds the list; showPaged gives it the indicator's layout, binds the
 * two and puts the list on the stage, while the last test leaves the pages out. Each press waits
 * for the scroll to finish, since the arrows, the selection and the position are read straight
 * afterwards.
 */
#include "vantor/display/components/DrillDownList.h"

#include "support/ThemedStage.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/PageIndicator.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/theme/DefaultTheme.h"

using namespace support;
using namespace vantor;

namespace {

struct Stepper : testing::Test {
    Stepper() {
        startThemedStage();
        list = make<DrillDownList>(GUIUtil::createGUIButton(), GUIUtil::createGUIButton(), 30, 30);
        list->autoIconPosition = true;
        list->setPosition(100, 100);
        list->setSize(120, 120);
        list->setItemRendererFactory([] {
            auto renderer = make<SimpleListItemRenderer>();
            renderer->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
            // A row is as large as the list itself, so with the paged layout one row is one page.
            renderer->setSize(120, 120);
            return renderer;
        });
        for (const char* label : {"A", "B", "C"}) {
            rows.push_back(make<SimpleListItemData>(nullptr, label));
        }
        list->setDataProvider(make<ListCollection>(rows));
    }

    void showPaged() {
        // The layout has to be set first, because bindTo throws for a list that has none.
        list->setItemLayout(dots->createLayout());
        dots->bindTo(list);
        list->autoSelection = true;
        onStage(list);
    }

    static void press(DisplayObject* arrow) {
        tap(arrow);
        // The step must be over within this time; a shorter wait would read the list in
        // mid-scroll.
        advance(0.6);
    }

    /// As the player sees them: "<", ">", "<>" or none.
    std::string arrows() const {
        return std::string(isShown(list->preIcon()) ? "<" : "") + (isShown(list->nextIcon()) ? ">" : "");
    }

    std::vector<Ref<SimpleListItemData>> rows;
    Ref<DrillDownList> list;
    Ref<PageIndicator> dots = make<PageIndicator>();
};

TEST_F(Stepper, TurnsPagesSelectsThemAndHidesTheArrowAtEachEnd) {
    list->iconOffsetX = -20;
    showPaged();
    // The list spans 100 to 220. An arrow of 30 is centred on the edge, at 100 - 15 = 85, and the
    // offset of -20 pulls both arrows inwards, to 105 and 185. Vertically it sits in the middle,
    // at 100 + (120 - 30) / 2 = 145.
    EXPECT_EQ(boxOf(list->preIcon()), (Rectangle{105, 145, 30, 30}));
    EXPECT_EQ(boxOf(list->nextIcon()), (Rectangle{185, 145, 30, 30}));
    EXPECT_EQ(arrows(), ">");
    press(list->nextIcon());
    EXPECT_EQ(arrows(), "<>");
    press(list->nextIcon());
    EXPECT_EQ(arrows(), "<");
    EXPECT_EQ(list->selectedIndex(), 2);

    EXPECT_EQ(dots->pageCount(), 3);
    EXPECT_EQ(dots->selectedIndex(), 2);
    // The binding works both ways: the indicator followed the list above, and now the list follows
    // the indicator.
    dots->setSelectedIndex(0);
    EXPECT_EQ(list->selectedIndex(), 0);
}

TEST_F(Stepper, ALoopGoesRoundBothEndsAndEachPageKeepsItsPicture) {
    for (const auto& row : rows) {
        row->setDefaultSkin(make<Quad>(1, 1));
    }
    list->isLoop = true;
    showPaged();
    // The first step goes back from page 0 to 2 and the second forward from 2 to 0, so both ends
    // are crossed; the last step crosses the first end again.
    for (const auto& [arrow, page] : {std::pair{list->preIcon(), 2},
                                      {list->nextIcon(), 0},
                                      {list->nextIcon(), 1},
                                      {list->preIcon(), 0},
                                      {list->preIcon(), 2}}) {
        press(arrow);
        EXPECT_EQ(list->selectedIndex(), page);
        // The 1 by 1 skin has to be stretched over the whole list each time its page comes up.
        EXPECT_EQ(rows[page]->defaultSkin()->getBounds(mainStage()), boxOf(list));
        EXPECT_TRUE(isShown(rows[page]->defaultSkin()));
    }
}

TEST_F(Stepper, DisabledItHidesItsArrowsAndGreysItsRows) {
    // A loop keeps both arrows in use at the ends, so their absence below is due to the disabling
    // alone.
    list->isLoop = true;
    showPaged();
    list->setIsEnabled(false);
    list->setIsListItemEnable(false);
    advanceFrames();
    EXPECT_EQ(arrows(), "");
    EXPECT_FALSE(list->itemToItemRenderer(rows[0])->isEnabled());
}

TEST_F(Stepper, WithoutPagesItStepsByItsLengthLessTheGapAndStopsAtTheEnd) {
    list->setStyle(Style::VERTICAL);
    onStage(list);
    // In the vertical style the arrow is centred on the bottom edge: 220 - 15 = 205.
    EXPECT_EQ(boxOf(list->nextIcon()), (Rectangle{145, 205, 30, 30}));
    for (const double position : {70, 140, 210}) {
        // The back arrow joins after the first press, so both ">" and "<>" must pass here.
        EXPECT_THAT(arrows(), testing::EndsWith(">"));
        press(list->nextIcon());
        EXPECT_EQ(list->verticalScrollPosition(), position);
    }
    EXPECT_EQ(arrows(), "<");
    EXPECT_THAT([] { make<PageIndicator>()->bindTo(make<List>()); },
                FailsWith("Need a layout before binding to page indicator."));
}

} // namespace
