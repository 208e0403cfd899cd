/*
 * Covers the components that tell the player something: feeds, the count-down, toasts and the
 * dialog box. All of them run on a themed stage, and order matters throughout, so callbacks append
 * words to a log or the shown texts are read at chosen moments. Speech is both fixture and
 * listener, so the dialog box reports its start and end to the test itself.
 */
#include "support/ThemedStage.h"
#include "vantor/constants/Border.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/DialogBox.h"
#include "vantor/display/components/Feed.h"
#include "vantor/display/components/NotificationManager.h"
#include "vantor/display/components/TweenMessage.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Messages : testing::Test {
    Messages() { startThemedStage(); }
};

TEST_F(Messages, FeedsShareOneTextAndKeepWhatTheyHideHidden) {
    const auto text = onStage(GUIUtil::createGUIRenderer());
    const auto arrow = onStage(make<Sprite>());
    std::string log;
    const auto first = make<Feed>([&](Feed*) { log += "show "; }, [&](Feed*) { log += "hide "; });
    const auto second = make<Feed>();
    // The trailing map is applied when the feed is shown, which is why x is 7 only after the
    // start.
    first->addMessage(text, "One")->addContent(arrow, "", {}, {{"x", 7}});
    // Showing this feed sets the arrow's visible property to false, so the arrow stays hidden
    // while the shared text returns.
    second->addMessage(text, "Two")->addContent(arrow, "visible", false);
    EXPECT_THROW(second->addMessage(arrow, "no text there"), Error);
    EXPECT_FALSE(isShown(text));

    FeedList pages({first, second});
    pages.start();
    EXPECT_FALSE(pages.prev());
    EXPECT_TRUE(isShown(arrow) && arrow->x() == 7);
    EXPECT_TRUE(pages.next());
    EXPECT_FALSE(pages.next());
    EXPECT_TRUE(isShown(text) && !isShown(arrow));
    EXPECT_EQ(text->text(), "Two");
    pages.prev();
    EXPECT_EQ(text->text(), "One");
    // Only the first feed has callbacks. The refused steps before the first page and after the
    // last add nothing to the log.
    EXPECT_EQ(log, "show hide show ");
}

TEST_F(Messages, AFeedsConditionStaysMetAndAnEmptyListHasNoPage) {
    bool isMet = false;
    Feed feed({}, {}, [&] { return isMet; });
    EXPECT_FALSE(feed.hasValidCondition());
    isMet = true;
    EXPECT_TRUE(feed.hasValidCondition());
    // Once met, a condition is not asked again, so turning it back to false changes nothing.
    isMet = false;
    EXPECT_TRUE(feed.hasValidCondition());

    FeedList empty({});
    empty.start();
    EXPECT_FALSE(empty.currentFeed() || empty.hasNext() || empty.hasPrev());
}

TEST_F(Messages, ACountDownShowsEachPictureInTurn) {
    // The list is played from its end, so the picture named last comes first.
    const auto countDown =
        onStage(make<TweenMessage>(std::vector<Ref<Object>>{picture("prev"), picture("next"), picture("tick")}));
    bool isDone = false;
    countDown->show(
        1, 0, [&] { isDone = true; }, 0.5, true);
    // The samples fall at 0.9, 1.9 and 2.9 seconds, when each picture is close to half the stage's
    // height of 640. The callback must wait until the last one has left.
    advance(0.9);
    for (const char* name : {"tick", "next", "prev"}) {
        const auto* flying = as<Image>(countDown->getChildAt(0));
        EXPECT_EQ(flying->texture(), picture(name));
        EXPECT_NEAR(flying->y(), 320, 3);
        EXPECT_FALSE(isDone);
        advance(1);
    }
    EXPECT_EQ(countDown->numChildren(), 0);
    EXPECT_TRUE(isDone);
    EXPECT_THAT([] { make<TweenMessage>(std::vector{make<Object>()}); },
                FailsWith("Cannot identify count down object."));
}

TEST_F(Messages, ToastsQueueUpWhileAnImmediateOneGoesItsOwnWay) {
    NotificationManager::notify(make<Notification>("Dropped"));
    EXPECT_TRUE(traced("[WARNING] Notification Manager not declare."));

    const auto manager = make<NotificationManager>(200, 50, 0.25, 1, Border::TOP_CENTER, 10);
    const auto first = make<Notification>("First");
    NotificationManager::notify(first);
    NotificationManager::notify(make<Notification>("Second"));
    // The toast is centred, (360 - 200) / 2 = 80, and starts one height above the stage before
    // sliding down to the gap of 10.
    EXPECT_EQ(boxOf(first), (Rectangle{80, -50, 200, 50}));
    advance(0.5);
    EXPECT_EQ(boxOf(first), (Rectangle{80, 10, 200, 50}));

    manager->showImmediately(make<Notification>("Now"));
    advance(0.5);
    EXPECT_THAT(shownTexts(), ElementsAre("First", "Now"));
    // With 0.25 seconds for each slide and 1 for the stay, a toast takes 1.5. By now, at 2.3, the
    // first has ended at 1.5 and the immediate one at 2.0, while the second, which waited its
    // turn, runs until 3.0.
    advance(1.3);
    EXPECT_THAT(shownTexts(), ElementsAre("Second"));
    advance(1);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_THROW(make<NotificationManager>(1, 1, 1, 1, Border::TOP, 0), Error);
}

struct Speech : Messages, IDialogListener {
    void onDialogStarted(DisplayObject*) override { log += "started "; }
    void onDialogEnded(DisplayObject*) override { log += "ended "; }

    std::string log;
    // Declared after the log and so destroyed before it, the box can still report to the log while
    // it is being torn down.
    Ref<DialogBox> box = make<DialogBox>(this);
};

TEST_F(Speech, PagesForwardToTheEndAndBackAgain) {
    box->setSize(360, 100);
    box->setDataProvider({{"Hello", picture("icons/gift")}, {"Goodbye"}});
    EXPECT_EQ(box->currentDialog(), nullptr);
    onStage(box);
    EXPECT_EQ(boxOf(box->textArea()), (Rectangle{117, 10, 186, 80}));
    EXPECT_FALSE(box->btnPrev()->isEnabled());

    // Three presses run past the end of two pages, yet the end is logged once.
    for (int press = 0; press < 3; ++press) {
        tap(box->btnNext());
    }
    EXPECT_EQ(log, "started ended ");
    // One step back from the end returns to the last page, not to the one before it.
    tap(box->btnPrev());
    EXPECT_TRUE(box->isLastDialog() && findLabel("Goodbye"));
    tap(box->btnSkip());
    EXPECT_EQ(log, "started ended ended ");

    // Restoring brings back only the buttons that were visible when they were hidden, so this one
    // stays away.
    box->btnSkip()->setVisible(false);
    box->hideButtons();
    box->restoreButtons();
    EXPECT_TRUE(box->btnNext()->visible() && !box->btnSkip()->visible());
}

TEST_F(Speech, LeavesWithoutPagesAndEndsAtOnceWithAnEmptyList) {
    // A box that was never given pages takes itself off the stage as soon as it is added.
    EXPECT_EQ(onStage(box)->parent(), nullptr);
    box->setDataProvider({});
    onStage(box);
    // With an empty list the end is reported before the start, so a listener must not count on the
    // usual order.
    EXPECT_EQ(log, "ended started ");
}

} // namespace
