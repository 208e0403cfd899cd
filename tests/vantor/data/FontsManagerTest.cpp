/*
 * Checks how named text styles are registered, found on a renderer and applied to it, and how one
 * renderer's format is cloned with changes. The first test builds its own manager, while the
 * others use the current one after the themed stage has started. Formats may be shared between
 * styles, so cloning has to leave the source style as it was.
 */
#include "vantor/display/fonts/FontsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollText.h"
#include "support/ThemedStage.h"
#include "vantor/display/GUIUtil.h"

using namespace support;
using namespace vantor;

namespace {

TEST(FontsManager, StylesFallBackOnTheManagersSizesAndShareEqualFormats) {
    // NaN sizes select the built-in ones, seen below as 24, 27 and 21. The colour 0xE5FFF6 appears
    // in the key in decimal, 15073270.
    const auto fonts = make<FontsManager>(NaN, NaN, NaN, 0xE5FFF6);
    fonts->addFont(make<BaseFont>("default", "Face"), true);
    fonts->addControlFontFormat("mine")->initialize();

    const ControlFontFormat* mine = fonts->getControlFontFormat("mine");
    EXPECT_EQ(mine->normalFontFormat()->key(), "default_24_15073270_left");
    EXPECT_EQ(mine->disabledFontFormat(), mine->normalFontFormat());
    EXPECT_EQ(mine->normalFontFormat(), fonts->defaultControlFontFormat()->normalFontFormat());
    EXPECT_EQ(fonts->getControlFontFormat(FontsManager::TITLE_TEXT_FORMAT)->fontSize(), 27);
    EXPECT_EQ(fonts->descriptiveFontSize(), 21);

    // Both a taken name and an unknown font are refused, and the style already registered stays
    // the same object.
    EXPECT_THROW(fonts->addControlFontFormat("mine", "", 99), Error);
    EXPECT_THROW(fonts->addControlFontFormat("other", "no such font"), Error);
    EXPECT_EQ(fonts->getControlFontFormat("mine"), mine);
}

TEST(FontsManager, TheFirstTokenThatNamesAStyleCountsAndDisabledTextIsGreyUnlessIgnored) {
    startThemedStage();
    const FontsManager* fonts = FontsManager::CurrentManager();
    const auto text = make<DeviceTextRenderer>();
    // The first token matches no style and is passed over; the second decides, although the third
    // names a style too.
    GUIUtil::setStyles(text, {"no style", FontsManager::NORMAL_TEXT_FORMAT_RIGHT, FontsManager::TITLE_TEXT_FORMAT});
    const ControlFontFormat* style = fonts->searchControlFontFormat(text);
    ASSERT_EQ(style, fonts->getControlFontFormat(FontsManager::NORMAL_TEXT_FORMAT_RIGHT));

    style->apply(text);
    EXPECT_EQ(text->textAlign(), "right");
    EXPECT_EQ(std::get<ElementFormat>(text->formats().disabled).color, fonts->defaultDisabledTextColor);
    // The second argument drops the grey, so disabled text looks like normal text.
    style->apply(text, true);
    EXPECT_EQ(text->formats().disabled, text->formats().normal);
}

TEST(FontsManager, ACloneChangesOnlyWhatIsAskedAndNotTheSharedStyle) {
    startThemedStage();
    const auto text = GUIUtil::createGUIRenderer("Score", FontsManager::TITLE_TEXT_FORMAT);
    EXPECT_THAT([&] { FontsManager::cloneFormatFrom(text, text); },
                FailsWith("Need init before clone textRenderer format."));
    // onStage() initialises the renderer, which cloning requires. The format is copied out by
    // value, so changing it here does not touch the style.
    auto expected = std::get<BitmapFontTextFormat>(onStage(text)->formats().normal);
    const LabelFormat original = expected;

    FontsManager::cloneFormatFrom(text, text, {.color = 0xFF0000});

    expected.color = 0xFF0000;
    EXPECT_EQ(text->formats().normal, LabelFormat(expected));
    EXPECT_EQ(onStage(GUIUtil::createGUIRenderer("", FontsManager::TITLE_TEXT_FORMAT))->formats().normal, original);
    EXPECT_THAT([&] { FontsManager::cloneFormatFrom(text, make<ScrollText>()); },
                FailsWith("Renderer not match. Cannot apply cloned format."));
    EXPECT_THAT([&] { FontsManager::cloneFormatFrom(onStage(make<Button>()), text); },
                FailsWith("Unknown renderer to clone format."));
}

} // namespace
