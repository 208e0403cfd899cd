/*
 * Sets up what the screens and dialogs share: fonts, backgrounds, title banners and layout
 * templates. setUpTheme works from one texture atlas, first for the bitmap font, then for the
 * named pictures, and last for the theme, whose background functions it hangs into static slots of
 * DefaultTheme. The templates build on each other, as createScreenTemplate starts from a dialog's
 * template and replaces its area, title and padding. The stage background and the dialog width are
 * measured from the stage at the time of the call.
 */
#include "cadenzo/desk/theme/Look.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/desk/components/Glows.h"
#include "cadenzo/desk/fonts/AppFonts.h"
#include "cadenzo/desk/theme/MainTheme.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/BaseFont.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/locale/LocaleManager.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr std::int32_t TEXT_COLOR = MainTheme::THEME_FONT_COLOR;
constexpr std::int32_t DISABLED_TEXT_COLOR = 0xAAAAAA;
constexpr std::uint32_t GLOW_COLOR = 0x0ABC98;
constexpr double TITLE_HEIGHT = 60;
constexpr double CONTENT_GAP = 5;

void setUpFonts(const TextureAtlas& atlas) {
    constexpr double NORMAL = 14;
    // Small text follows the language: an adjustment of 2 makes it 13, while the normal size stays
    // 14. The locale has to be chosen before this runs.
    const double descriptive = 11 + LocaleManager::CurrentMangaer()->getFontSize(LocaleManager::FONT_SIZE_ADJUST);
    const auto fonts = make<FontsManager>(NORMAL, 20, descriptive, TEXT_COLOR, DISABLED_TEXT_COLOR);
    fonts->inputFontSize = 12;
    const auto bitmapFont =
        BitmapFont::load(atlas.getTexture(FontSquare::ATLAS_FONT_NAME), assetPath(FontSquare::ATLAS_FONT_XML));
    fonts->addFont(make<BaseFont>("default", FontCenturyGothic::FONT_NAME, bitmapFont), true);

    // Each format draws on the font added above as "default"; other code finds a format by its
    // name, as bannerTitle does with FONT_TITLE.
    const std::tuple<const char*, double, std::int32_t, const char*> formats[] = {
        {"FONT_COMBO", 40, TEXT_COLOR, "center"},
        {"BLACK_DESCRIPTIVE_FONT", 11, 0x000000, "center"},
        {"VERY_LARGE_FONT", 22, TEXT_COLOR, "left"},
        {"FONT_TITLE", 20, TEXT_COLOR, "center"},
        {"FONT_SONG_NAME_LEFT", NORMAL, TEXT_COLOR, "left"},
        {"FONT_SONG_DESCRIPTIVE_LEFT", descriptive, TEXT_COLOR, "left"},
        {"FONT_NORMAL_GREEN", NORMAL, Constants::COLOR_LEVEL_GREEN, "center"},
        {"FONT_DESCRIPTIVE_GREEN", descriptive, Constants::COLOR_LEVEL_GREEN, "center"},
    };
    for (const auto& [name, size, color, align] : formats) {
        fonts->addControlFontFormat(name, "default", size, color, DISABLED_TEXT_COLOR, align);
    }
    fonts->initialize();
}

/// Dims the layers a little, so that texts stand out on them.
Ref<Sprite> shaded(std::vector<Ref<Quad>> layers) {
    layers.push_back(GUIUtil::createQuad(0x000000, 0.1, true));
    return stackLayers(layers);
}

Ref<DisplayObject> createGUIBackgroundFunc() {
    return shaded({createBlend({0x6274DB, 0x307F9E, 0xA144BC, 0xB706D6}, 0.95),
                   createWanderingGlow(GLOW_COLOR, {0, 0.7, 0, 0}, 0.9)});
}

Ref<DisplayObject> createStageBackground() {
    const Ref<Sprite> background = shaded(
        {createBlend({0x9937D2, 0xB444D2, 0xE65AD2, 0xFF66D2}), createWanderingGlow(GLOW_COLOR, {0.5, 1, 0, 0}, 0.8)});
    background->setWidth(mainStage()->stageWidth());
    background->setHeight(mainStage()->stageHeight());
    // It covers the whole stage, so it must not take touches meant for others.
    background->setTouchable(false);
    return background;
}

DefaultTemplate::TitleFactory bannerTitle(std::uint32_t tint) {
    // The tint is kept by copy, since the factory runs later; the text is read from the template
    // only then.
    return [tint](DefaultTemplate* owner) {
        const auto banner = createBanner();
        banner->setColor(tint);
        const Ref<Button> title =
            GUIUtil::createGUIButton(nullptr, owner->title(), {DefaultTheme::CUSTOM_SKIN, "FONT_TITLE"}, {}, false);
        title->setDefaultSkin(banner);
        return title;
    };
}

} // namespace

void setUpThemeConstants() {
    DefaultTheme::THEME_BACKGROUND_COLOR = 0x222222;
    DefaultTheme::SCALE = 1;
    DefaultTheme::SCALE_ICON = 0.75;
}

void setUpTheme(TextureAtlas* atlas) {
    setUpFonts(*atlas);
    FrameResource::manager = make<AssetManager>();
    FrameResource::manager->addTextureAtlas("UI", atlas);

    const auto theme = make<MainTheme>(atlas);
    // The names cross over: the function called createGUIBackgroundFunc here fills the pop-up
    // overlay, while the slot of that name gets a nearly clear black.
    DefaultTheme::createPopUpOverlayFunc = createGUIBackgroundFunc;
    DefaultTheme::createGUIBackgroundFunc = DefaultTheme::buildPopUpOverlayFunc(0x000000, 0.01);
    DefaultTheme::createBackgroundFunc = createStageBackground;
    theme->initialize();
}

Ref<Scale3Image> createBanner() {
    // The first 49 and whatever lies beyond 51 keep their size, and the 2 between them stretch.
    return make<Scale3Image>(Scale3Textures{atlasPicture("banner"), 49, 2});
}

double dialogWidth() {
    // Leaves 10 at each side of a narrow stage: 320 gives 300, while from 370 on the width stays
    // 350.
    return std::min(350.0, mainStage()->stageWidth() - 20);
}

Ref<GUIDesigner> createDialogArea(double height) {
    return GUIDesigner::createCenterGUI(dialogWidth(), height);
}

Ref<DefaultTemplate> createDialogTemplate() {
    return make<DefaultTemplate>(nullptr, createDialogArea(350))
        ->setTitle("", TITLE_HEIGHT, Resize{0, -25, 0, -75}, bannerTitle(0xFFFFFF))
        ->setContentResize({10, 10, 10, 10}, CONTENT_GAP)
        ->setResponseArea(std::nullopt, 45, 135);
}

Ref<DefaultTemplate> createScreenTemplate() {
    // The response area is not set again, so a change to the dialog's reaches the screens as well.
    return createDialogTemplate()
        ->clone(nullptr, GUIDesigner::createScreenGUI(5, 5, 5, 5))
        ->setTitle("", TITLE_HEIGHT, Resize{50, -10, 50, -50}, bannerTitle(0x9F00BC))
        ->setContentResize({0, 0, 0, 10}, CONTENT_GAP);
}

} // namespace cadenzo
