/*
 * Checks how lists scroll, select and reuse their rows, along with grouped lists and the picker.
 * The fixture has a list of 200 x 300 whose rows are 50 high, so six fill the view and scroll
 * positions can be worked out from row numbers. It counts the list's CHANGE events. Tests fill the
 * list and put it on the stage, move it by finger, wheel or call, and let time pass before reading
 * where it came to rest. Layout and row factory are set before the list is shown.
 */
#include "platform/tween/Tween.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Slider.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;
using testing::ElementsAre;

Ref<ListCollection> numberedRows(int count) {
    std::vector<Ref<ListItem>> items;
    for (int index = 0; index < count; ++index) {
        items.push_back(make<ListItem>(fmt::format("Row {}", index)));
    }
    return make<ListCollection>(items);
}

// The fixed height makes positions exact: row n starts at 50 * n.
Ref<ItemRenderer> rowOf50() {
    const auto row = make<DefaultListItemRenderer>();
    row->setHeight(50);
    return row;
}

class Lists : public testing::Test {
protected:
    Lists() {
        list->setItemRendererFactory(rowOf50);
        list->setSize(200, 300);
        list->addEventListener(Event::CHANGE, list, [this] { ++changes; });
    }

    void show(int rows) {
        list->setDataProvider(numberedRows(rows));
        onStage(list);
    }

    // The list is made one tile high, so a page holds as many tiles as fit side by side into its
    // width of 200: one at the default width, two at 100. The data comes last, once layout and
    // factory are in place.
    void showPages(int count, double tileWidth = 200) {
        const auto layout = make<TiledRowsLayout>();
        layout->paging = Direction::Horizontal;
        list->setItemLayout(layout);
        list->setItemRendererFactory([tileWidth] {
            const auto row = rowOf50();
            row->setWidth(tileWidth);
            return row;
        });
        list->setHeight(50);
        list->setSnapToPages(true);
        show(count);
    }

    Stage* stage = startEngine();
    Ref<List> list = make<List>();
    int changes = 0;
};

TEST_F(Lists, TenThousandRowsHaveRenderersOnlyWhereTheyAreSeen) {
    show(10'000);
    // 10,000 rows of 50 less the view of 300 give 499,700.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 499'700);
    list->scrollToDisplayIndex(9'999, 0.5);
    advance(1);
    EXPECT_TRUE(findLabel("Row 9999"));
    EXPECT_FALSE(findLabel("Row 0"));
    // At most seven rows of 50 can touch a view of 300, when the first and last are cut; the bound
    // leaves room for one more.
    EXPECT_LE(list->rendererCount(), 8);
}

TEST_F(Lists, ATapSelectsAndTheSelectionStaysWithItsItem) {
    show(100);
    tap("Row 2");
    // A second tap on the selected row neither clears the selection nor reports a change.
    tap("Row 2");
    EXPECT_EQ(changes, 1);
    for (const ItemRenderer* row : findAll<ItemRenderer>()) {
        EXPECT_EQ(row->isSelected(), row->label() == "Row 2") << row->label();
    }
    // A finger that trembles a little still taps; one that travels scrolls instead.
    press(middleOf(findLabel("Row 3")));
    // Six points of travel still count as a tap, seven begin a scroll and leave the selection
    // alone.
    moveTo(middleOf(findLabel("Row 3")) - Point{0, 6});
    release();
    EXPECT_EQ(list->selectedIndex(), 3);
    press(middleOf(findLabel("Row 4")));
    moveTo(middleOf(findLabel("Row 4")) - Point{0, 7});
    release();
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_EQ(changes, 2);

    // At 1000 the view starts with row 20, so the selected row 3 is out of sight. The renderers
    // now showing other rows must not carry its selection along.
    list->scrollToPosition(NaN, 1000);
    advanceFrames();
    for (const ItemRenderer* row : findAll<ItemRenderer>()) {
        EXPECT_FALSE(row->isSelected());
    }
    // Removing a row above moves the selected index from 3 to 2, since it is still the same item.
    // Removing that item clears the selection. The two removals together report one change.
    list->dataProvider()->removeItemAt(0);
    EXPECT_EQ(list->selectedIndex(), 2);
    list->dataProvider()->removeItemAt(2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);
}

TEST_F(Lists, NewItemsStartAtTheTopUnselectedAndAnUpdatedOneIsRedrawn) {
    show(100);
    list->setSelectedIndex(50);
    list->scrollToDisplayIndex(50);
    advanceFrames();
    // The list has 100 rows and is scrolled to row 50, which the new 20 do not reach, so both old
    // selection and old position have to go.
    list->dataProvider()->setItems(numberedRows(20)->items());
    advanceFrames();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    list->dataProvider()->itemAt<ListItem>(1)->label = "Renamed";
    // The label was changed inside the item, so this call is what tells the list to draw that row
    // again.
    list->dataProvider()->updateItemAt(1);
    advanceFrames();
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Row 0", "Renamed"}));
    EXPECT_FALSE(findLabel("Row 1"));
}

TEST_F(Lists, AThrowRollsOnSelectsNothingAndIsStoppedByAFinger) {
    show(1000);
    drag({100, 280}, {100, 80}, 0.15);
    const double released = list->verticalScrollPosition();
    advance(0.2);
    // The list must roll over 100 points further within 0.2 seconds of the finger leaving it.
    EXPECT_GT(list->verticalScrollPosition(), released + 100);

    // This tap lands on a row but only stops the roll: nothing is selected, and the position stays
    // put for the next second.
    tap({100, 150});
    const double stopped = list->verticalScrollPosition();
    advance(1);
    EXPECT_EQ(list->verticalScrollPosition(), stopped);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(changes, 0);
}

TEST_F(Lists, AFingerThatRestedThrowsNothingEvenIfItsRowHasLeftTheView) {
    show(1000);
    press({100, 290});
    // The finger goes on to y = -380, a way of 670 points. The row it first touched, at 250 to
    // 300, has long left the view by then, and the drag must go on without it.
    for (double y = 280; y > -400; y -= 20) {
        moveTo({100, y});
    }
    // Half a second without movement uses up the speed of the drag, so the release adds no roll.
    advance(0.5);
    const double held = list->verticalScrollPosition();
    EXPECT_GT(held, 600);
    release();
    advance(1);
    EXPECT_EQ(list->verticalScrollPosition(), held);
    EXPECT_EQ(changes, 0);
}

TEST_F(Lists, PulledBeyondItsStartItSpringsBack) {
    show(100);
    press({100, 50});
    moveTo({100, 70});
    // The finger pulls down while the list is at its start, so the position becomes negative until
    // it is let go.
    moveTo({100, 200});
    EXPECT_LT(list->verticalScrollPosition(), 0);
    release();
    advance(1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(Lists, TheScrollBarShowsWhileTheyScrollAndItsThumbIsTheShareOfTheRowsInView) {
    list->setScrollBarFactory([] { return make<SimpleScrollBar>(); });
    show(10);
    const auto* bar = find<SimpleScrollBar>(list);
    ASSERT_TRUE(bar);
    // Ten rows make 500 points, of which 300 are in view, so the thumb takes 300 / 500 of the
    // bar's 300, which is 180.
    EXPECT_EQ(bar->thumb()->height(), 300.0 * 300 / 500);

    EXPECT_EQ(bar->alpha(), 0);
    press({100, 250});
    moveTo({100, 150});
    // The bar has to stay visible for as long as the finger is down, even at rest; it fades only
    // after the release.
    advance(0.5);
    EXPECT_EQ(bar->alpha(), 1);
    release();
    advance(2);
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(Lists, ShowingTheirScrollBarLeavesOtherAnimationsRunning) {
    list->setScrollBarFactory([] { return make<SimpleScrollBar>(); });
    show(10);
    const auto moving = onStage(make<Quad>(10, 10));
    const auto tween = make<Tween>(moving, 1);
    tween->animate("x", 100);
    mainJuggler()->add(tween);
    drag({100, 250}, {100, 150});
    // Long enough for the tween's one second and for the bar to come and go meanwhile. The tween
    // must still reach its end.
    advance(2);
    EXPECT_EQ(moving->x(), 100);
}

TEST_F(Lists, WheelNotchesAddUpAndStopAtTheEnd) {
    show(10);
    turnWheel({100, 100}, -1);
    turnWheel({100, 100}, -2);
    advance(1);
    // Three notches in two turns make 150, so a notch is worth 50 and the second turn adds to the
    // first. Five more would lead to 400, but the list ends at 500 - 300 = 200.
    EXPECT_EQ(list->verticalScrollPosition(), 150);
    turnWheel({100, 100}, -5);
    advance(1);
    EXPECT_EQ(list->verticalScrollPosition(), 200);
}

TEST_F(Lists, ASliderInARowKeepsTheFingerFromRowAndList) {
    list->setItemRendererFactory([] {
        const auto row = rowOf50();
        row->accessoryFunction = [](Object*) {
            const auto slider = make<Slider>();
            slider->setSize(100, 40);
            return slider;
        };
        return row;
    });
    show(100);
    Slider* slider = find<Slider>(list->itemToItemRenderer(list->dataProvider()->getItemAt(4)));
    // The finger travels far up as well as to the right, enough to scroll the list if the slider
    // did not hold it. The slider goes to its maximum of 1.
    drag(middleOf(slider), {300, 20});
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(Lists, PagesTurnOnRequestAndByAFlick) {
    showPages(6);
    EXPECT_EQ(list->horizontalPageCount(), 6);
    list->scrollToPageIndex(5, 0);
    // The index names the target page at once, before any frame has moved the list there.
    EXPECT_EQ(list->horizontalPageIndex(), 5);
    advance(1);
    EXPECT_THAT(shownTexts(), ElementsAre("Row 5"));

    // 60 points are less than half a page of 200, so it is the speed that turns it. Moving right
    // goes back from page 5 to 4, at 4 * 200 = 800.
    drag({50, 25}, {110, 25}, 0.1);
    advance(1);
    EXPECT_EQ(list->horizontalPageIndex(), 4);
    EXPECT_EQ(list->horizontalScrollPosition(), 800);
}

TEST_F(Lists, ALastPageThatIsNotFullCanBeReached) {
    showPages(5, 100);
    // Two tiles to a page put five on three pages. The last starts at 400 although the tiles end
    // at 500, so the list must scroll past the point where its content fills the view, or row 3
    // would show as well.
    EXPECT_EQ(list->horizontalPageCount(), 3);
    list->scrollToPageIndex(2, 0);
    advance(1);
    EXPECT_THAT(shownTexts(), ElementsAre("Row 4"));
}

TEST_F(Lists, APageAskedForBeforeTheListIsShownIsThereAtOnce) {
    showPages(6);
    // showPages has already put the list on the stage, so it is taken off again to make the
    // request while it is away.
    list->removeFromParent();
    list->scrollToPageIndex(3, 0);
    onStage(list);
    EXPECT_THAT(shownTexts(), ElementsAre("Row 3"));
}

TEST_F(Lists, RowsOfDifferentHeightsDoNotOverlap) {
    const auto layout = make<VerticalLayout>();
    layout->hasVariableItemDimensions = true;
    list->setItemLayout(layout);
    // Drops the fixture's factory with its fixed height, so each row is as high as its own text.
    list->setItemRendererFactory({});
    list->setDataProvider(
        make<ListCollection>(std::vector{make<ListItem>("a"), make<ListItem>("b\nb\nb"), make<ListItem>("c")}));
    onStage(list);
    const auto boxAt = [this](int index) {
        return boxOf(list->itemToItemRenderer(list->dataProvider()->getItemAt(index)));
    };
    EXPECT_GT(boxAt(1).height, 2 * boxAt(0).height);
    EXPECT_DOUBLE_EQ(boxAt(2).y, boxAt(1).bottom());
}

TEST_F(Lists, GroupsStandBetweenTheirHeadersAndFooters) {
    const auto grouped = make<GroupedList>();
    grouped->setDataProvider(make<HierarchicalCollection>(std::vector<HierarchicalCollection::Group>{
        {"First", {make<ListItem>("a")}, "End"}, {"Second", {make<ListItem>("b"), make<ListItem>("c")}}}));
    grouped->setSize(200, 300);
    onStage(grouped);
    auto texts = shownTexts();
    // Sorted by their place on the stage, so the comparison checks where the texts stand and not
    // the order in which they were found.
    std::ranges::sort(texts, {}, [](const std::string& text) { return middleOf(findLabel(text)).y; });
    EXPECT_THAT(texts, ElementsAre("First", "a", "End", "Second", "b", "c"));
    tap("c");
    EXPECT_EQ(ListItem::labelOf(grouped->selectedItem()), "c");
}

TEST_F(Lists, APickerOpensItsListAndShowsWhatWasPicked) {
    const auto picker = make<PickerList>();
    picker->setDataProvider(numberedRows(3));
    onStage(picker);
    // The closed picker shows its first item as its label, so this tap opens the list. Afterwards
    // "Row 2" alone is shown, which proves the list closed with the choice.
    tap("Row 0");
    tap("Row 2");
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_THAT(shownTexts(), ElementsAre("Row 2"));

    tap("Row 2");
    // A point away from the open list closes it without a choice.
    tap({300, 630});
    EXPECT_TRUE(PopUpManager::popUps().empty());
}

} // namespace
