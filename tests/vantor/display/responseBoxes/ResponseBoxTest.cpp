/*
 * Opens modal dialogs on a themed test stage, answers them by tapping and typing, and checks what
 * they report and what stays on screen. The open() helper builds and shows a box, after which the
 * pop-up manager's list tells which dialogs are still up. Closing runs the callback first and
 * removes the box afterwards, possibly after a hide animation, and several tests pin down that
 * order. The later tests cover boxes with content of their own: score tables, pickers, settings
 * backed by a record, and a browser driven by a fake web view.
 */
#include "platform/device/Device.h"
#include "platform/ui/Slider.h"
#include "support/ThemedStage.h"
#include "vantor/data/records/SettingRecord.h"
#include "vantor/data/settings/SliderSettingListItemData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/TweenInfoSet.h"
#include "vantor/display/responseBoxes/BaseSettingResponseBox.h"
#include "vantor/display/responseBoxes/LeaderboardListBox.h"
#include "vantor/display/responseBoxes/ScoreSubmissionBox.h"
#include "vantor/display/responseBoxes/WebViewResponseBox.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

struct Dialogs : testing::Test {
    Dialogs() { startThemedStage(); }

    template <class Box, class... Args>
    static Ref<Box> open(Args&&... args) {
        // The two null arguments come first in these box constructors; callers supply just what
        // follows them. The frame after show() lets the box lay itself out before a test looks at
        // it.
        auto box = make<Box>(nullptr, nullptr, std::forward<Args>(args)...);
        box->show();
        advanceFrames();
        return box;
    }

    static Ref<SimpleBox> openNote() { return open<SimpleBox>("Note", GUIUtil::createGUIRenderer("Hello")); }

    static void fadeOutOnClose(BaseResponseBox* box) {
        const auto fade =
            make<TweenInfoSet>(TweenInfo{{{"alpha", 0}}}, TweenInfo{{{"alpha", 1}}}, TweenInfo{{{"alpha", 0}}});
        // The timing matters to the test that uses it: after close() the box must still be on the
        // stage at 0.2 and be gone by 0.6.
        box->getTemplate()->pushTweenInfoSet(fade->setBatchDetails({box}, TweenUtils::NORMAL, 0.1, 0.5));
    }
};

TEST_F(Dialogs, TheCloseCallbackSeesTheAnswerWhileTheDialogIsStillThere) {
    const auto box = open<InputBox>();
    // The box is shown a second time below, so its first removal must not dispose it.
    box->disposeOnRemoved = false;
    std::vector<bool> answers;
    box->onCloseFunc = [&] {
        EXPECT_TRUE(isShown(box));
        answers.push_back(box->isConfirmed());
    };
    // Showing a dialog that is already up returns null and adds no second pop-up.
    EXPECT_EQ(box->show(), nullptr);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Input Required", "Enter Input Here", "Back", "Submit"}));
    typeText("1234");
    tap("Submit");
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());

    box->show();
    typeText("5");
    tap("Back");
    EXPECT_THAT(answers, ElementsAre(true, false));
    // Backing out discards the newly typed 5, so the message is still the one submitted in the
    // first round.
    EXPECT_EQ(box->message(), "1234");
}

TEST_F(Dialogs, AFailingCloseCallbackDoesNotLeaveTheScreenBlocked) {
    // The exception surfaces as an uncaught error, yet the pop-up must be removed all the same, or
    // it would go on blocking the screen beneath.
    openNote()->onCloseFunc = [] { throw Error("broken"); };
    tap("Back");
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(Dialogs, ClosingTheTopOneUncoversTheOneBeneath) {
    const auto lower = openNote();
    const auto upper = openNote();
    tap("Back");
    EXPECT_THAT(PopUpManager::popUps(), ElementsAre(lower.get()));
    tap("Back");
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(Dialogs, AClosedDialogIsFreed) {
    // The strong reference returned by openNote() ends with this statement, so from here on the
    // box lives only as long as the display side holds it.
    Weak<SimpleBox> box = openNote();
    tap("Back");
    advanceFrames(2);
    EXPECT_EQ(box, nullptr);
}

TEST_F(Dialogs, AHideAnimationDelaysTheRemovalUnlessTheDialogIsShownAgain) {
    const auto box = openNote();
    fadeOutOnClose(box);
    box->close();
    advance(0.2);
    // While the fade runs the box is still on the stage but no longer takes touches, so it cannot
    // be answered twice.
    EXPECT_TRUE(box->stage() && !box->touchable());

    // Showing the box again cancels the pending removal. Waiting 1 goes well past the end of the
    // fade, so a removal left over from the first close would be noticed.
    box->show();
    advance(1);
    EXPECT_THAT(PopUpManager::popUps(), ElementsAre(box.get()));
    box->close();
    advance(0.6);
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(Dialogs, DisposingAShownDialogClosesItOnce) {
    const auto box = openNote();
    int closings = 0;
    box->onCloseFunc = [&] { ++closings; };
    box->dispose();
    // The second call must find nothing left to close, otherwise the callback would count twice.
    box->dispose();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(box->stage(), nullptr);
}

TEST_F(Dialogs, AFittedBoxNeedsASizeAndEveryBoxAPrototype) {
    const auto content = make<Control>();
    // A lambda, because the constructor itself is what throws. Width is checked before height,
    // hence the order of the two messages.
    const auto fitted = [&] { return make<ContentBox>(nullptr, nullptr, "Title", content, true); };
    EXPECT_THAT(fitted, FailsWith("[WARNING] Need declare content width"));
    content->setWidth(200);
    EXPECT_THAT(fitted, FailsWith("[WARNING] Need declare content height"));
    content->setHeight(100);
    // The box takes the size of its content and is centred on a 360 by 640 stage: (360 - 200) / 2
    // = 80 and (640 - 100) / 2 = 270.
    EXPECT_EQ(fitted()->designer()->bounds(), (Rectangle{80, 270, 200, 100}));

    // The content now has a valid size, so the missing prototype is what makes construction fail.
    DefaultTemplate::PROTOTYPE = nullptr;
    EXPECT_THROW(fitted(), Error);
}

TEST_F(Dialogs, PasteReplacesTheTextUnlessTheClipboardIsEmpty) {
    const auto box = open<InputBox>("", "", "", "", true);
    typeText("typed");
    tap("Paste from Clipboard");
    EXPECT_EQ(box->textInput()->text(), "typed");
    Device::current().setClipboardText("pasted");
    tap("Paste from Clipboard");
    EXPECT_EQ(box->textInput()->text(), "pasted");
}

TEST_F(Dialogs, TheScoreTableNumbersAllRowsButItsHeading) {
    // The row with number 0 is the heading and shows its name bare, while number 3 becomes a
    // prefix, as in "3. Ann".
    const std::vector rows{make<ScoreRow>(0, "Name", "Score"), make<ScoreRow>(3, "Ann", "120")};
    const auto box = open<ScoreSubmissionBox>("", make<ListCollection>(rows));
    EXPECT_THAT(shownTexts(box->list()), testing::UnorderedElementsAre("Name", "Score", "3. Ann", "120"));
    typeText("Bo");
    EXPECT_EQ(box->submitName(), "Bo");
}

TEST_F(Dialogs, TheLeaderboardPickerStartsOnTheFirstBoard) {
    const std::vector boards{make<ListItem>("Daily", nullptr, "day"), make<ListItem>("Weekly", nullptr, "week")};
    const auto box = open<LeaderboardListBox>("", make<ListCollection>(boards));
    EXPECT_EQ(box->selectedLeaderboardID(), Value("day"));
    tap("Weekly");
    EXPECT_EQ(box->selectedLeaderboardID(), Value("week"));
    // An empty collection leaves nothing to select, and the ID is then a null value instead of an
    // error.
    EXPECT_TRUE(open<LeaderboardListBox>("", make<ListCollection>())->selectedLeaderboardID().isNull());
}

struct SettingsDialog : Dialogs {
    // Drags the thumb along the slider's own height to x = 360, the right edge of the stage, which
    // brings the value to its maximum of 100.
    void moveSlider() { drag(middleOf(find<Slider>()->thumb()), {360, middleOf(find<Slider>()).y}); }

    // The order of these members matters: row points at record and box lists row, so they are
    // built in this sequence and destroyed in reverse. The base class has already started the
    // stage by then.
    SettingRecord record{"Test", "Volume", 40};
    Ref<SliderSettingListItemData> row = make<SliderSettingListItemData>(&record, nullptr, "Volume");
    Ref<BaseSettingResponseBox> box = open<BaseSettingResponseBox>("Settings", make<ListCollection>(std::vector{row}));
};

TEST_F(SettingsDialog, ShowsTheStoredValueAndLeavesAtOnceWhenNothingChanged) {
    EXPECT_EQ(find<Slider>()->value(), 40);
    tap("Don't Save");
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(SettingsDialog, AsksBeforeDroppingAChange) {
    moveSlider();
    tap("Don't Save");
    EXPECT_TRUE(showsText("Save new settings before back?"));
    // The question opens on top of the settings, which stay up until it is answered. "Nope" then
    // closes them and leaves the stored 40 alone.
    EXPECT_TRUE(box->hasShown());
    tap("Nope");
    EXPECT_FALSE(box->hasShown());
    EXPECT_EQ(record.value().toInt(), 40);
}

TEST_F(SettingsDialog, SavesAndSaysSo) {
    moveSlider();
    tap("Save");
    EXPECT_EQ(record.value().toInt(), 100);
    EXPECT_FALSE(box->hasShown());
    EXPECT_TRUE(showsText("New settings saved."));
}

/// A browser that only keeps its history.
struct HistoryBrowser : NativeWebView {
    void loadURL(const std::string& url) override {
        pages.push_back(url);
        goTo(pages.size());
    }
    std::string location() const override { return depth == 0 ? "" : pages[depth - 1]; }
    bool isHistoryBackEnabled() const override { return depth > 1; }
    bool isHistoryForwardEnabled() const override { return depth < pages.size(); }
    // Callers check isHistoryBackEnabled() first, which holds from the second page on.
    void historyBack() override { goTo(depth - 1); }
    void historyForward() override { goTo(depth + 1); }
    void setViewPort(const Rectangle&) override {}

    void goTo(std::size_t newDepth) {
        // The depth changes before the event goes out, so a listener that asks for the location or
        // the button states sees the new page.
        depth = newDepth;
        dispatchEventWith(LOCATION_CHANGE, false, location());
    }

    std::vector<std::string> pages;
    // Counts from one: 0 means nothing has been loaded, and otherwise the current page is
    // pages[depth - 1].
    std::size_t depth = 0;
};

TEST_F(Dialogs, TheBrowserFollowsItsHistoryAndSlowsTheAppWhileItShows) {
    // The factory has to be in place before the box opens, since the box gets its web view from
    // it.
    NativeWebView::factory = make<HistoryBrowser>;
    Runtime::current().setFrameRate(58);
    const auto box = open<WebViewResponseBox>("Authentication");
    EXPECT_EQ(Runtime::current().frameRate(), 7);

    box->loadURL("https://example.test/one");
    box->loadURL("https://example.test/two");
    // The first two buttons found are back and forward, in that order. After two loads the depth
    // is 2 of 2, so back is enabled and forward is not.
    const std::vector<Button*> history = findAll<Button>(box->content());
    EXPECT_TRUE(history.at(0)->isEnabled() && !history.at(1)->isEnabled());
    tap(history[0]);
    EXPECT_EQ(find<TextInput>()->text(), "https://example.test/one");
    EXPECT_TRUE(!history[0]->isEnabled() && history[1]->isEnabled());

    tap("Exit Without Auth");
    EXPECT_FALSE(box->isRightButtonTriggered());
    // Closing restores the rate that was set before the box opened, not some fixed default.
    EXPECT_EQ(Runtime::current().frameRate(), 58);
}

TEST_F(Dialogs, TheBrowserLoadsOnlyHttpsAndTracesNoAddress) {
    NativeWebView::factory = make<HistoryBrowser>;
    const auto box = open<WebViewResponseBox>("");
    // Plain http, local files, scripts and text without a scheme are refused: loadURL() returns
    // false and the location stays empty.
    for (const char* address : {"http://example.test/?token=secret", "file:///secret", "javascript:secret", "secret"}) {
        EXPECT_FALSE(box->loadURL(address)) << address;
    }
    EXPECT_EQ(box->location(), "");
    EXPECT_TRUE(box->loadURL("https://example.test/?token=secret"));
    // This covers the accepted address as well as the refused ones, because both carry the word in
    // their text.
    EXPECT_FALSE(traced("secret"));
}

} // namespace
