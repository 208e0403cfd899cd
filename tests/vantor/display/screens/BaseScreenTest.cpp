/*
 * Moves between two screens in a navigator and checks how a screen handles its bindings,
 * animations, pop-ups and lists. Buttons and keys are bound to a target screen up front and take
 * effect once the screen is shown. A listener logs when the first screen enters and leaves the
 * stage, so tests can compare the order of events as a string.
 */
#include "platform/ui/List.h"
#include "support/ThemedStage.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/screens/TemplateScreen.h"

using namespace support;
using namespace vantor;

namespace {

struct Visits : ITransitionListener {
    void onAddedToStage() override { log += "in "; }
    void onRemovedFromStage() override { log += "out "; }

    std::string log;
};

struct Screens : testing::Test {
    Screens() {
        startThemedStage();
        // Built in the body because its buttons need the themed stage, whereas second and
        // navigator are created earlier by their initialisers. The screen keeps a pointer to
        // visits, which is declared before it and so outlives it.
        first = make<InBetweenScreen>("first", "", GUIUtil::createGUIButton(nullptr, "Back"),
                                      GUIUtil::createGUIButton(nullptr, "Next"), nullptr, nullptr, &visits);
        navigator->addScreen("first", first->navigatorItem());
        navigator->addScreen("second", second->navigatorItem());
        onStage(navigator);
    }

    void show(const char* name) {
        navigator->showScreen(name);
        advanceFrames();
    }

    Visits visits;
    Ref<InBetweenScreen> first;
    Ref<BaseScreen> second = make<BaseScreen>("second");
    Ref<ScreenNavigator> navigator = make<ScreenNavigator>();
};

TEST_F(Screens, OnlyTheFirstButtonBoundToAScreenLeadsThere) {
    first->transitScreenWhen(first->btnNext(), second);
    // A second binding to the same target is refused with a trace message, not an exception, so
    // "Back" leads nowhere afterwards.
    first->transitScreenWhen(first->btnBack(), second);
    EXPECT_TRUE(traced("[Alert] Event Name ' from first to second 'already exist."));
    show("first");
    tap("Back");
    EXPECT_EQ(navigator->activeScreenID(), "first");
    tap("Next");
    EXPECT_EQ(navigator->activeScreenID(), "second");
    EXPECT_EQ(visits.log, "in out ");
}

TEST_F(Screens, KeysCountOnlyWhileTheScreenIsShown) {
    std::vector<Value> heard;
    first->callFuncWhenKeyboard(
        'A', true, [&](Event& event) { heard.push_back(event.data); }, "data");
    // With false the binding fires on release: pressing the key changes nothing, and letting go
    // switches screens.
    first->transitScreenWhenKeyboard('B', false, second);
    show("first");
    pressKey('A');
    keyDown('B');
    EXPECT_EQ(navigator->activeScreenID(), "first");
    keyUp('B');
    EXPECT_EQ(navigator->activeScreenID(), "second");
    // The first screen has left the stage, so its key binding stays silent and the list keeps its
    // single entry.
    pressKey('A');
    EXPECT_THAT(heard, testing::ElementsAre(Value("data")));
}

TEST_F(Screens, AHidingScreenTakesNoTouchesUntilItShowsAgain) {
    second->setHideAnimationFunc([](DisplayObject*) { return 0.4; });
    // A screen that is not on the stage has nothing to animate and reports 0 instead of the 0.4
    // its function would give.
    EXPECT_EQ(second->startHideAnimation(), 0);
    show("second");
    EXPECT_EQ(second->startHideAnimation(), 0.4);
    EXPECT_FALSE(second->touchable());
    EXPECT_FALSE(second->startShowAnimation());
    EXPECT_TRUE(second->touchable());

    first->setHideAnimationFunc([](DisplayObject*) { return 0.2; });
    first->getTemplate()->setHideAnimationFunc([](DisplayObject*) { return 0.3; });
    // The 0.3 from the template's function is reported, not the screen's own 0.2.
    EXPECT_EQ(first->startHideAnimation(), 0.3);
}

TEST_F(Screens, RemovesItsOwnPopUpsAndNoOthers) {
    const auto gone = make<Sprite>();
    second->addPopUp(gone);
    second->addPopUp(make<Sprite>());
    const auto alert = GUIUtil::createAlertOnIssue("Stays");
    // This pop-up is gone before the screen clears up, so the cleanup must cope with an entry that
    // is no longer displayed.
    gone->removeFromParent();
    second->removeAllPopUps(true);
    EXPECT_THAT(PopUpManager::popUps(), testing::ElementsAre(alert.get()));
}

TEST_F(Screens, RefreshesTheListsRegisteredBeforeAWrongOne) {
    const auto item = make<ListItem>("Old");
    const auto list = make<List>();
    list->setDataProvider(make<ListCollection>(std::vector{item}));
    first->addChild(list);
    show("first");
    // Arguments are taken in order, so the list is registered before the button is rejected, and
    // it stays registered after the exception.
    EXPECT_THAT([&] { first->addRefreshList(list, first->btnBack()); }, FailsWith("Unknown Refresh List."));

    item->label = "New";
    first->updateLists();
    advanceFrames();
    EXPECT_THAT(shownTexts(list), testing::ElementsAre("New"));
    // Children added to the screen end up in its template, not directly in the screen.
    EXPECT_EQ(list->parent(), first->getTemplate());
}

} // namespace
