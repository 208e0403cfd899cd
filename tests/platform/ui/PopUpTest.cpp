/*
 * Checks what lies on top of other content: pop-ups, alerts, callouts, screens in transition and
 * drawers. For the first three, a button as large as the stage lies beneath and counts the taps
 * that get through, so a blocked touch shows as an unchanged count. The screens share a navigator
 * and write their transition events into a diary, which gives the order of events. Several tests
 * throw from a handler on purpose and collect the error afterwards, to see that the work around it
 * was still finished.
 */
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Drawers.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;
using testing::ElementsAre;

class PopUps : public testing::Test {
protected:
    PopUps() {
        beneath->setSize(360, 640);
        beneath->addEventListener(Event::TRIGGERED, beneath, [this] { ++tapsBeneath; });
        onStage(beneath);
    }

    Stage* stage = startEngine();
    Ref<Button> beneath = make<Button>();
    int tapsBeneath = 0;
};

TEST_F(PopUps, AModalOneBlocksTouchesUntilItLeavesInAnyWay) {
    const auto popUp = make<Quad>(100, 40);
    // The overlay drawn behind the pop-up is itself not touchable, so blocking must not depend on
    // the overlay taking the touch.
    PopUpManager::addPopUp(popUp, true, true, [] {
        const auto look = make<Quad>(1, 1);
        look->setTouchable(false);
        return look;
    });
    // Centred on the stage of 360 x 640: (360 - 100) / 2 = 130 and (640 - 40) / 2 = 300.
    EXPECT_EQ(boxOf(popUp), (Rectangle{130, 300, 100, 40}));
    tap({5, 5});
    EXPECT_EQ(tapsBeneath, 0);

    // Leaves through its parent rather than through the manager, which must still forget it and
    // take the overlay away.
    popUp->removeFromParent();
    EXPECT_FALSE(PopUpManager::isPopUp(popUp));
    EXPECT_THAT(stage->children(), ElementsAre(beneath));
    tap({5, 5});
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(PopUps, AnAlertClosesWhateverItsButtonDoesAndIsThenFreed) {
    // Held weakly, so the test does not keep the alert alive and can see it freed. Its button
    // opens a second alert from within the handler, and that one must survive the closing of the
    // first.
    Weak<Alert> first =
        Alert::show("Sure?", "Title", {{"No"}, {"Yes", [] {
                                                    Alert::show("Done", "", {{"Back", [] { throw Error("broken"); }}});
                                                }}});
    advanceFrames();
    tap("Yes");
    advanceFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(showsText("Done"));
    // The handler throws, yet the alert must close, and the tap must not reach the button beneath.
    tap("Back");
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
    EXPECT_THAT(stage->children(), ElementsAre(beneath));
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(PopUps, AnUnclippedAlertClipsOnlyContentThatHasToScroll) {
    const auto unclipped = [] {
        const auto alert = make<Alert>();
        alert->setClipContent(false);
        alert->setMaxHeight(300);
        return alert;
    };
    // With a maximum height of 300, content of 100 fits and needs no clipping, while 1000 has to
    // scroll and would spill out of the window without it.
    for (const double contentHeight : {100, 1000}) {
        const auto icon = make<Quad>(40, contentHeight);
        const auto alert = Alert::show("Message", "Title", {{"Back"}}, icon, true, true, unclipped);
        advanceFrames();
        const auto* window = as<Sprite>(icon->parent()->parent());
        EXPECT_EQ(window->clipRect().has_value(), contentHeight > alert->maxHeight()) << contentHeight;
        alert->close();
    }
}

TEST_F(PopUps, ACalloutStaysOnTheStageAndClosesOnATouchElsewhere) {
    const auto origin = make<Quad>(20, 20);
    origin->setPosition(200, 0);
    onStage(origin);
    const auto callout = Callout::show(make<Quad>(50, 60), origin, RelativePosition::Left, false);
    // To the left of the origin, x is 200 - 50 = 150. Centred on it, y would be 10 - 30 = -20, so
    // it is moved down to stay on the stage.
    EXPECT_EQ(boxOf(callout), (Rectangle{150, 0, 50, 60}));
    // The origin does not count as elsewhere, so the callout stays open. The tap that does close
    // it still goes through to the button beneath.
    tap(origin);
    EXPECT_TRUE(callout->parent());
    tap({10, 400});
    EXPECT_FALSE(callout->parent());
    EXPECT_EQ(tapsBeneath, 1);
}

class Screens : public testing::Test {
protected:
    Screens() {
        for (const std::string name : {"A", "B", "C"}) {
            const auto screen = make<Screen>();
            for (const char* type : {ControlEvent::TRANSITION_OUT_START, ControlEvent::TRANSITION_IN_COMPLETE}) {
                screen->addEventListener(type, screen, [this, name, type] { diary.push_back(name + " " + type); });
            }
            const auto item = make<ScreenNavigatorItem>(screen);
            // The event "next" leads to C from any of the three screens.
            item->events["next"] = "C";
            navigator->addScreen(name, item);
        }
        navigator->showScreen("A");
        // Drops what showing A has recorded, so each test starts with an empty diary.
        diary.clear();
    }

    Stage* stage = startEngine();
    Ref<ScreenNavigator> navigator = onStage(make<ScreenNavigator>());
    std::vector<std::string> diary;
};

TEST_F(Screens, ASwitchAskedForDuringACoverFollowsIt) {
    Screen* first = navigator->activeScreen();
    Screen* second = navigator->showScreen("B", ScreenNavigator::coverDownTransition());
    advance(0.1);
    // The new screen comes down from above, and the old one is clipped where the new one's lower
    // edge, its y plus 640, has got to. The two never overlap.
    EXPECT_DOUBLE_EQ(first->clipRect()->y, second->y() + 640);

    // Both screens ask for C while the cover is still running. B stays active until it is done,
    // and the two requests then lead to a single switch.
    first->dispatchEventWith("next");
    second->dispatchEventWith("next");
    EXPECT_EQ(navigator->activeScreenID(), "B");
    advance(1);
    EXPECT_THAT(diary, ElementsAre("A transitionOutStart", "B transitionInComplete", "B transitionOutStart",
                                   "C transitionInComplete"));
    EXPECT_EQ(navigator->numChildren(), 1);
    // The clip belongs to the transition and must be gone afterwards, or A would come back cut
    // off.
    EXPECT_FALSE(first->clipRect());
    EXPECT_EQ(boxOf(navigator->activeScreen()), (Rectangle{0, 0, 360, 640}));
}

TEST_F(Screens, AScreenThatFailsOnEntryDoesNotLockTheNavigator) {
    navigator->getScreen("B")->addEventListener(Event::ADDED_TO_STAGE, navigator, [] { throw Error("broken"); });
    navigator->showScreen("B");
    // Asked for straight after the failed entry, with no frame between. If the error left the
    // navigator in the middle of a switch, A would never become active.
    navigator->showScreen("A");
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
    EXPECT_EQ(navigator->activeScreenID(), "A");
    EXPECT_THROW(navigator->showScreen("nowhere"), ArgumentError);
}

TEST_F(Screens, ADrawerPushesTheContentDownByItsPresentHeight) {
    const auto drawers = make<Drawers>();
    const auto drawer = make<Control>();
    drawer->setSize(360, 70);
    drawers->setTopDrawer(drawer);
    drawers->setContent(make<Quad>(360, 640));
    const auto contentTop = [&] { return drawers->content()->localToGlobal({}).y; };
    onStage(drawers);

    // The finger pulls 95 points, but the content settles at the drawer's height of 70. When the
    // drawer grows to 110 while open, the content has to follow.
    drag({100, 5}, {100, 100});
    advance(1);
    EXPECT_EQ(contentTop(), 70);
    drawer->setHeight(110);
    advanceFrames();
    EXPECT_EQ(contentTop(), 110);

    drawers->addEventListener(Event::CLOSE, drawers, [this] { diary.emplace_back("closed"); });
    drawers->toggleTopDrawer();
    advance(1);
    EXPECT_EQ(contentTop(), 0);
    EXPECT_THAT(diary, ElementsAre("closed"));
}

} // namespace
