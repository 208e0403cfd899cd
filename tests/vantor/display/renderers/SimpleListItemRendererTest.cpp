/*
 * Draws list rows on a themed test stage and checks the text, geometry, colours and events that
 * result. A test either calls draw() to put a single renderer on the stage, or gives rows and a
 * renderer factory to a list, which then creates the renderers itself. Items hold the state and
 * renderers present it, so a test changes an item or a bound variable, has the row redrawn and
 * looks again.
 */
#include "vantor/display/renderers/SimpleListItemRenderer.h"

#include "platform/ui/GroupedList.h"
#include "platform/ui/List.h"
#include "support/ThemedStage.h"
#include "vantor/data/lists/AchievementListItemData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct Rows : testing::Test {
    Rows() { startThemedStage(); }

    static Ref<SimpleListItemData> row(const std::string& label) { return make<SimpleListItemData>(nullptr, label); }

    template <class Renderer = SimpleListItemRenderer>
    static Ref<Renderer> draw(Object* item, Ref<Renderer> renderer = make<Renderer>()) {
        // Passing an existing renderer reuses it, much as a list recycles its rows. The explicit
        // invalidation asks for a redraw even when the item is the same object as last time.
        renderer->setData(item);
        renderer->invalidateData();
        return onStage(renderer);
    }

    static Ref<List> listOf(const std::vector<Ref<SimpleListItemData>>& rows, ItemRendererFactory factory) {
        auto list = make<List>();
        list->setSize(360, 640);
        list->setItemRendererFactory(std::move(factory));
        list->setDataProvider(make<ListCollection>(rows));
        return onStage(list);
    }
};

TEST_F(Rows, ADisabledRowShowsItsOwnTextNeverThePreviousRows) {
    const auto locked = row("Locked mode");
    locked->setValidateIsUnlockedFunc([](auto) { return false; })->setDisableProperties(nullptr, "Reach level 5");
    const auto renderer = draw(locked);
    EXPECT_FALSE(renderer->isEnabled());
    EXPECT_THAT(shownTexts(), ElementsAre("Reach level 5"));

    // The same renderer now gets a row that is disabled directly and has no replacement text, so
    // the locked row's message must not linger.
    const auto disabled = row("Its own");
    disabled->setEnabled(false);
    draw(disabled, renderer);
    EXPECT_FALSE(renderer->isEnabled());
    EXPECT_THAT(shownTexts(), ElementsAre("Its own"));
}

TEST_F(Rows, ADescriptionFillsTheRowUnderItsLabelAndStaysPutWhenRedrawn) {
    const auto item = make<DescriptiveListItemData>(nullptr, "Title", "Some words about it");
    item->setItemRendererSize(300, 120);
    const auto renderer = draw(item);
    const Rectangle label = boxOf(renderer->labelTextRenderer());
    const Rectangle description = boxOf(renderer->accessory());
    EXPECT_EQ(description.width, 300 - renderer->padding().horizontal());
    // From top to bottom the row holds the label, one gap and the description, which ends at the
    // bottom padding of the 120 high row.
    EXPECT_DOUBLE_EQ(description.y, label.bottom() + renderer->gap());
    EXPECT_DOUBLE_EQ(description.bottom(), 120 - renderer->paddingBottom());

    draw(item, renderer);
    EXPECT_EQ(boxOf(renderer->labelTextRenderer()), label);
    EXPECT_EQ(boxOf(renderer->accessory()), description);
}

TEST_F(Rows, ARowThatWrapsOverManyLinesPushesTheNextOneDown) {
    std::vector<Ref<SimpleListItemData>> rows;
    for (const char* description : {"Short", "One\nTwo\nThree\nFour\nFive\nSix\nSeven", "Short"}) {
        rows.push_back(make<DescriptiveListItemData>(nullptr, "Title", description));
    }
    const auto list = listOf(rows, [] { return make<SimpleListItemRenderer>(); });
    const auto box = [&](int index) { return boxOf(list->itemToItemRenderer(rows[index])); };
    EXPECT_GT(box(1).height, box(0).height);
    EXPECT_DOUBLE_EQ(box(2).y, box(1).bottom());
}

TEST_F(Rows, AnAchievementIsASilhouetteWithItsProgressUntilItUnlocks) {
    const auto achievement = make<AchievementListItemData>("id", picture("icons/gift"), "Collector", "Open gifts");
    achievement->setMaxSteps(3);
    achievement->setAddSteps(2);
    const auto renderer = draw<AchievementListItemRenderer>(achievement);
    EXPECT_EQ(renderer->iconLoader()->color(), 0x000000u);
    // Two of three steps is 66.67 percent, and the label drops the fraction instead of rounding up
    // to 67.
    EXPECT_TRUE(findLabel("Open gifts [Completion 66%]"));

    // Five steps are capped at the maximum of three, which completes the achievement: the black
    // tint turns white and the progress suffix goes away.
    achievement->setAddSteps(5);
    EXPECT_EQ(achievement->addSteps(), 3);
    draw(achievement, renderer);
    EXPECT_EQ(renderer->iconLoader()->color(), 0xFFFFFFu);
    EXPECT_TRUE(findLabel("Open gifts"));
}

TEST_F(Rows, AGroupedRowKeepsItsButtonInStepAndPassesItsPressesOn) {
    std::string binding = "Button 1";
    const auto item =
        make<SimpleListItemData>(nullptr, "Jump", [](auto) { return GUIUtil::createGUIButton(nullptr, " "); });
    // The row takes its button's label from this function in place of the blank one the button was
    // made with. It captures binding by reference, so a new value shows up at the next redraw.
    item->setAccessoryPropertyFunc("label", [&](auto) { return binding; });
    const auto list = make<GroupedList>();
    list->setSize(360, 300);
    list->setDataProvider(make<HierarchicalCollection>(std::vector<HierarchicalCollection::Group>{{"Moves", {item}}}));
    list->setItemRendererFactory([&] {
        auto renderer = make<SimpleGroupedListItemRenderer>();
        renderer->setAccessoryEvent(Event::TRIGGERED, [&](ItemRenderer* pressed, DisplayObject*) {
            binding = "Button 2";
            pressed->invalidateData();
        });
        // An event type takes a single handler: registering a second one throws, even when it is
        // empty.
        EXPECT_THROW(renderer->setAccessoryEvent(Event::TRIGGERED, {}), Error);
        return renderer;
    });
    onStage(list);
    tap("Button 1");
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Moves", "Jump", "Button 2"));
}

TEST_F(Rows, TheSharedEffectFollowsTheSelectionAndATapReachesTheList) {
    const auto blink = make<QueuePropertyJuggler>(nullptr, 0.5);
    blink->autoAddToJuggler = false;
    const std::vector rows{row("One"), row("Two")};
    const auto list = listOf(rows, [&] {
        auto renderer = make<SimpleListItemRenderer>(true);
        // The rows of this list share one juggler, so its target tells which row is selected.
        renderer->selectedSkinAnimator = blink;
        return renderer;
    });
    Object* tapped = nullptr;
    list->addEventListener(Event::TRIGGERED, list, [&](Event& event) { tapped = event.data.object(); });

    // Going from the second row to the first forces the effect to move from one renderer to
    // another.
    for (const auto& item : {rows[1], rows[0]}) {
        tap(item->label());
        EXPECT_EQ(tapped, item.get());
        EXPECT_EQ(blink->target(), list->itemToItemRenderer(item)->currentSkin());
    }
    list->setSelectedIndex(-1);
    advanceFrames();
    EXPECT_EQ(blink->target(), nullptr);
}

TEST_F(Rows, TenThousandRowsNeedRenderersForOneScreenOnly) {
    std::vector<Ref<SimpleListItemData>> rows;
    for (int index = 0; index < 10'000; ++index) {
        rows.push_back(make<DescriptiveListItemData>(nullptr, verbatim(fmt::format("Song {}", index)), "Artist"));
    }
    const auto list = listOf(rows, [] { return make<SimpleListItemRenderer>(); });
    list->scrollToDisplayIndex(9'999);
    advanceFrames(2);
    EXPECT_TRUE(findLabel("Song 9999"));
    // The bound concerns renderers, not rows: a 640 high list needs fewer than 20 of them, even
    // when scrolled to the end of 10,000 rows.
    EXPECT_LT(list->rendererCount(), 20);
}

} // namespace
