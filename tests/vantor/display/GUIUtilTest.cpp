/*
 * Checks what GUIUtil's factory functions return, and how StickyIcon places itself. Every test but
 * the texture one first starts a themed stage, because the scales, languages, alerts and taps are
 * read from live components. Where a component has to be laid out or touched, it goes on the stage
 * and frames are advanced before the result is read.
 */
#include "vantor/display/GUIUtil.h"

#include "platform/ui/PickerList.h"
#include "support/ThemedStage.h"
#include "vantor/data/lists/SimpleListItemData.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/theme/DefaultTheme.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(GUIUtil, PicturesTakeTheGivenScaleOrElseTheThemes) {
    startThemedStage();
    // No scale is passed here, so 0.75 comes from the theme; the next call shows that a given 0.5
    // wins over it.
    EXPECT_EQ(onStage(GUIUtil::createImage(picture("next"), true))->scaleX(), 0.75);
    EXPECT_EQ(onStage(GUIUtil::createImage(picture("next"), true, 1, false, 0.5))->scaleX(), 0.5);

    // With the second argument false the passed 0.5 is ignored and the scale stays 1. The last
    // argument is a colour, and 0 must count as black rather than as no colour given.
    const auto plain = onStage(GUIUtil::createImage(picture("next"), false, 1, false, 0.5, 0));
    EXPECT_EQ(plain->scaleX(), 1);
    EXPECT_EQ(plain->color(), 0u);
    EXPECT_LT(plain->alpha(), 1);
}

TEST(GUIUtil, ATextureReportsBeforeTheNextFrameAndNeedsASource) {
    Texture* ready = nullptr;
    // The source is 8 pixels wide and its scale is 2, so the texture reports a width of 4. The
    // callback runs on a later frame, never inside the call, so a caller can store the returned
    // texture first.
    const auto texture = GUIUtil::createAutoRestoreTexture(
        {.source = Bitmap(8, 4).encodePng(), .scale = 2, .onComplete = [&](Texture* made) { ready = made; }});
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(ready, nullptr);
    advanceFrames();
    EXPECT_EQ(ready, texture);
    EXPECT_THAT([] { GUIUtil::createAutoRestoreTexture({}); }, FailsWith("Undefined texture source."));
}

TEST(GUIUtil, InterfaceTextsAreTranslatedAndThePlayersOwnAreNot) {
    startThemedStage("zh");
    EXPECT_EQ(GUIUtil::createGUIRenderer("Friends")->text(), "好友");
    EXPECT_EQ(GUIUtil::createGUIRenderer(verbatim("Friends"))->text(), "Friends");
    EXPECT_EQ(GUIUtil::createGUIButton(nullptr, verbatim("Friends"))->label(), "Friends");
    EXPECT_EQ(make<SimpleListItemData>(nullptr, "Friends")->label(), "好友");
    EXPECT_EQ(make<SimpleListItemData>(nullptr, verbatim("Friends"))->label(), "Friends");

    // The same word goes in twice: as a verbatim message it stays "Friends", as a plain button
    // label it is translated.
    const auto alert = GUIUtil::createAlert(verbatim("Friends"), "Warning", {{"Friends"}});
    EXPECT_EQ(alert->title(), "警告");
    EXPECT_EQ(alert->message(), "Friends");
    EXPECT_EQ(alert->buttons().at(0).label, "好友");

    EXPECT_TRUE(as<DeviceTextRenderer>(GUIUtil::createGUIRendererWithFormat(true)));
    EXPECT_TRUE(as<BitmapFontTextRenderer>(GUIUtil::createGUIRendererWithFormat(true, "7", "", false, true)));
}

TEST(GUIUtil, AlertPresetsFillInWhatIsMissingAndCloseOnBack) {
    startThemedStage();
    const auto alert = GUIUtil::createAlertNoInternet();
    advanceFrames();
    EXPECT_THAT(shownTexts(),
                UnorderedElementsAre("UNABLE TO CONNECT", "Please ensure internet connection is on.", "Back"));
    tap("Back");
    EXPECT_EQ(alert->parent(), nullptr);

    // An empty title falls back to "OOPS" and an empty button list adds no button. The exact match
    // also proves that the first alert's texts have gone.
    GUIUtil::createAlertOnIssue("Processing...", "", {});
    advanceFrames();
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("OOPS", "Processing..."));
}

TEST(GUIUtil, TheVolumeButtonFlipsOnATapAndTheLoginButtonOnlyOnEvents) {
    startThemedStage();
    const auto normal = GUIUtil::createImage(picture("volume"), true);
    int taps = 0;
    const auto volume = onStage(GUIUtil::createGUIVolumeButton(normal, GUIUtil::createImage(picture("cross"), true),
                                                               true, {}, [&] { ++taps; }));
    // The third argument starts the button in its flipped state, so the normal picture is hidden
    // until the first tap.
    EXPECT_FALSE(isShown(normal));
    tap(volume);
    EXPECT_TRUE(isShown(normal));
    EXPECT_EQ(taps, 1);

    const auto account = make<EventDispatcher>();
    onStage(GUIUtil::createGUILoginButton(account, "in", "out", nullptr, nullptr, "Log In", "Exit"));
    // A tap alone must leave the label as it is; only the "in" event from the account swaps it for
    // the other one.
    tap("Log In");
    EXPECT_THAT(shownTexts(), ElementsAre("Log In"));
    account->dispatchEventWith("in");
    advanceFrames();
    EXPECT_THAT(shownTexts(), ElementsAre("Exit"));
}

TEST(GUIUtil, APickerStartsEmptyAndShowsThePictureOfWhatIsPicked) {
    startThemedStage();
    const auto items = make<ListCollection>(
        std::vector{make<ListItem>("One", picture("prev")), make<ListItem>("Two", picture("next"))});
    const auto picker = onStage(GUIUtil::createGUIPickerList(items, DefaultTheme::IS_SCALED, "", {},
                                                             GUIUtil::defaultItemRendererFactory(),
                                                             GUIUtil::defaultPickerListChangeHandler));
    EXPECT_EQ(picker->selectedIndex(), -1);
    // Picking both items in turn shows that the handler replaces the picture on each change, not
    // just on the first.
    for (const int index : {0, 1}) {
        picker->setSelectedIndex(index);
        const auto* icon = as<ScaledImage>(picker->button()->defaultIcon());
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->texture(), items->itemAt<ListItem>(index)->texture);
    }
}

TEST(StickyIcon, FollowsItsTarget) {
    startThemedStage();
    const auto target = make<Control>();
    fillArea(target, {10, 20, 100, 50});
    const auto icon = make<StickyIcon>(picture("new"), target);
    // Insets count inwards from the target's edges: the right edge is 10 + 100 = 110, less 8 gives
    // 102, and the top is 20 + 4 = 24.
    icon->offset = Insets{.top = 4, .right = 8};
    onStage(icon);
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{102, 24}));

    // A Point is a fraction of the target's size, to which the additional offset adds plain units:
    // x is 10 + 1 * 100 - 5 = 105 and y is 20 + 0 * 50 + 5 = 25.
    icon->offset = Point{1, 0};
    icon->additionalOffset(-5, 5);
    icon->validate();
    EXPECT_EQ((Point{icon->x(), icon->y()}), (Point{105, 25}));
}

} // namespace
