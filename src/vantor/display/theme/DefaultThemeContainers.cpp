// The looks of alerts, headers, panels, bubbles and indicators.
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/PageDots.h"
#include "platform/ui/ProgressBar.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/DialogBox.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

// Gives containers and indicators their skins, padding, gaps and minimum sizes. Lengths that go
// through SCALE, scaled or setMinSquare are written here in unscaled units. Style names act in two
// places: displayObjectPropertiesInitializer writes their properties to a skin, and
// displayObjectInitializer applies fonts and tokens to the control itself. Some initializers
// overwrite padding and gap, while alertInitializer and headerInitializer fill only what is unset
// and so keep earlier values.
Ref<ImageLoader> createPageSymbol(Texture* texture) {
    Ref<ImageLoader> symbol = make<ImageLoader>();
    symbol->setTexture(texture);
    symbol->setAlpha(0.99);
    return symbol;
}

// The createFill overloads let progressBarInitializer visit FillTextures with one generic lambda:
// the kind of texture picks the overload at compile time, and a kind without an overload would not
// compile.
Ref<DisplayObject> createFill(const Scale9Textures& textures) {
    return make<Scale9Image>(textures, DefaultTheme::SCALE);
}

Ref<DisplayObject> createFill(const Scale3Textures& textures) {
    return make<Scale3Image>(textures, DefaultTheme::SCALE);
}

Ref<DisplayObject> createFill(const Ref<Texture>& texture) {
    return GUIUtil::createImage(texture, false);
}

} // namespace

void DefaultTheme::alertInitializer(Alert* alert) {
    setScrollerStyles(alert);
    alert->setClipContent(false);
    alert->setDefaultSkin(createGUIBackgroundFunc());
    // Sides that are 0 or NaN count as unset. An alert with left 5 and right 0 keeps 5 on the left
    // and gets 20 * SCALE on the right.
    fillUnsetPadding(alert, scaled({.top = 0, .right = 20, .bottom = 16, .left = 20}));
    alert->setGap(ifUnset(alert->gap(), 16 * SCALE));
    // A finite limit set earlier stays. An infinite or NaN one is replaced, so the alert's size
    // ends up bounded.
    if (!std::isfinite(alert->maxWidth())) {
        alert->setMaxWidth(stageSize().width * SCALE);
    }
    if (!std::isfinite(alert->maxHeight())) {
        alert->setMaxHeight(stageSize().height * SCALE);
    }
}

void DefaultTheme::headerWithoutBackgroundInitializer(Header* header) {
    setMinSquare(header, 88);
    header->setPadding(scaled(Insets::symmetric(14, 18)));
}

void DefaultTheme::dialogBoxInitializer(DialogBox* box) {
    box->setBackgroundSkin(make<Scale9Image>(dialogBackgroundSkinTextures));
}

void DefaultTheme::headerInitializer(Header* header) {
    setMinSquare(header, 88);
    fillUnsetPadding(header, Insets::all(14 * SCALE));
    header->setGap(ifUnset(header->gap(), 8 * SCALE));
    header->setTitleGap(12 * SCALE);
    const Ref<Scale9Image> background = createSkin(headerSkinTextures, 88, 88);
    // Runs after createSkin has set 88 by 88 times SCALE, so a width or height that comes from a
    // style name wins over that size.
    displayObjectPropertiesInitializer(header, background);
    header->setDefaultSkin(background);
    header->setSize(stageSize().width, HEADER_HEIGHT);
    displayObjectInitializer(header);
}

// Reuses the whole default header pass, so size, gaps and fonts match. The skin stays in place but
// is invisible and lets touches through; hiding it last also overrides an alpha written from a
// style name.
void DefaultTheme::cleanHeaderInitializer(Header* header) {
    headerInitializer(header);
    if (DisplayObject* background = header->defaultSkin()) {
        background->setAlpha(0);
        background->setTouchable(false);
    }
}

// Unlike headerInitializer this overwrites padding and gap, and its skin gets no properties from
// the style names.
void DefaultTheme::panelHeaderInitializer(Header* header) {
    setMinSquare(header, 88);
    header->setPadding(scaled(Insets::symmetric(18, 14)));
    header->setGap(8 * SCALE);
    header->setTitleGap(12 * SCALE);
    header->setDefaultSkin(createSkin(popUpBackgroundSkinTextures, 88, 88));
    displayObjectInitializer(header);
}

void DefaultTheme::pageIndicatorInitializer(PageDots* indicator) {
    // The factories run later, when the indicator needs symbols, so they hold a Ref to the theme
    // instead of a bare this.
    const Ref<DefaultTheme> theme = this;
    indicator->setSymbolFactories([theme] { return theme->pageIndicatorNormalSymbolFactory(); },
                                  [theme] { return theme->pageIndicatorSelectedSymbolFactory(); });
    indicator->setGap(12 * SCALE);
    indicator->setPadding(12 * SCALE);
    indicator->minTouchSize = scaledSquare(44);
}

// The texture is read when the factory runs, so symbols made after a change of texture show the
// new one.
Ref<ImageLoader> DefaultTheme::pageIndicatorNormalSymbolFactory() {
    return createPageSymbol(pageIndicatorNormalSkinTexture);
}

Ref<ImageLoader> DefaultTheme::pageIndicatorSelectedSymbolFactory() {
    return createPageSymbol(pageIndicatorSelectedSkinTexture);
}

void DefaultTheme::progressBarInitializer(ProgressBar* bar) {
    // The size is worked out once from the bar's direction and captured, so the normal and
    // disabled backgrounds match. createSkin applies SCALE to it.
    const auto background = [size = sizeAlong(bar->direction(), 264, 22)](const Scale9Textures& textures) {
        Ref<Scale9Image> skin = createSkin(textures, size.width, size.height);
        skin->setAlpha(0.75);
        return skin;
    };
    const auto fill = [](const FillTextures& textures) {
        Ref<DisplayObject> skin = std::visit([](const auto& kind) { return createFill(kind); }, textures);
        fillArea(skin, {0, 0, 12 * SCALE, 12 * SCALE});
        return skin;
    };
    bar->setDefaultSkin(background(insetBackgroundSkinTextures));
    bar->setSkinFor(ControlState::Disabled, false, background(insetBackgroundDisabledSkinTextures));
    bar->setFillSkins(fill(progressBarFillSkinTextures), fill(progressBarDisabledSkinTextures));
}

void DefaultTheme::calloutInitializer(Callout* callout) {
    setMinSquare(callout, 20);
    callout->setPadding(12 * SCALE);
    const Ref<Scale9Image> background = createSkin(popUpBackgroundSkinTextures, 20, 20);
    displayObjectPropertiesInitializer(callout, background);
    callout->setDefaultSkin(background);

    const std::pair<RelativePosition, Texture*> arrows[] = {{RelativePosition::Top, calloutTopArrowSkinTexture},
                                                            {RelativePosition::Bottom, calloutBottomArrowSkinTexture},
                                                            {RelativePosition::Left, calloutLeftArrowSkinTexture},
                                                            {RelativePosition::Right, calloutRightArrowSkinTexture}};
    for (const auto& [edge, texture] : arrows) {
        const Ref<Image> arrow = GUIUtil::createImage(texture, false);
        // The image is created unscaled and gets SCALE here, before the style names are read, so
        // that a scale given by them would win.
        arrow->setScale(SCALE);
        displayObjectPropertiesInitializer(callout, arrow);
        callout->setArrowSkin(edge, arrow, -8 * SCALE);
    }
}

void DefaultTheme::panelInitializer(Panel* panel) {
    setScrollerStyles(panel);
    panel->setDefaultSkin(createSkin(popUpBackgroundSkinTextures, 20, 20));
    panel->setPadding(14 * SCALE);
}

void DefaultTheme::setScrollContainerStyles(ScrollContainer* container) {
    setScrollerStyles(container);
}

void DefaultTheme::scrollContainerToolbarInitializer(ScrollContainer* container) {
    setScrollerStyles(container);
    // A layout set earlier is kept as it is; padding and gap belong only to the layout made here.
    // The skin below follows the same rule.
    if (!container->content()->itemLayout()) {
        const Ref<HorizontalLayout> layout = make<HorizontalLayout>();
        layout->padding = Insets::all(14 * SCALE);
        layout->gap = 8 * SCALE;
        container->content()->setItemLayout(layout);
    }
    setMinSquare(container, 88);
    if (!container->defaultSkin()) {
        container->setDefaultSkin(createSkin(headerSkinTextures, 88, 88));
    }
    displayObjectInitializer(container);
}

void DefaultTheme::defaultTemplateInitializer(DefaultTemplate* layoutTemplate) {
    // Both conditions must hold: other targets are left alone, and a foreground skin that is
    // already set is not replaced.
    if (as<BaseResponseBox>(layoutTemplate->target()) && !layoutTemplate->foregroundSkin()) {
        layoutTemplate->setForegroundSkin(createGUIBackgroundFunc());
    }
}

} // namespace vantor
