// The looks of images, texts and text fields.
#include "platform/ui/Label.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/templates/DisplayAnimation.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

// Grey for the resting and focused backgrounds of a text input; the disabled background takes
// white instead.
constexpr std::uint32_t TEXT_INPUT_TINT = 0x777777;

} // namespace

StyledImage* DefaultTheme::imageScaleInitializer(StyledImage* image) {
    displayObjectInitializer(image);
    imageInitializer(image)->smoothing = ICON_SMOOTHING;
    return image;
}

// An image at exactly full alpha is lowered to 0.999, while one already faded, say to 0.5, keeps
// its value. The same pointer comes back, so imageScaleInitializer can go on to set smoothing in
// one expression.
Image* DefaultTheme::imageInitializer(Image* image) {
    if (image->alpha() == 1) {
        image->setAlpha(0.999);
    }
    return image;
}

// Builds on the unscaled loader, so both kinds share alpha and smoothing and differ only in
// texture scale.
Ref<ImageLoader> DefaultTheme::scaledImageLoaderFactory() {
    Ref<ImageLoader> loader = DefaultTheme::unscaledImageLoaderFactory();
    loader->setTextureScale(SCALE_ICON);
    return loader;
}

Ref<ImageLoader> DefaultTheme::unscaledImageLoaderFactory() {
    Ref<ImageLoader> loader = make<ImageLoader>();
    loader->setAlpha(0.99);
    loader->setSmoothing(ICON_SMOOTHING);
    return loader;
}

void DefaultTheme::stickyIconInitializer(StickyIcon* icon) {
    icon->alignPivot();
    // The first style name with an entry decides and ends the search, so the order of the names
    // matters. An icon with no matching name keeps the offset it had, but its pivot has been
    // aligned by then.
    for (const std::string& name : icon->styleNameList()) {
        if (const auto found = _stickyIconPostion.find(name); found != _stickyIconPostion.end()) {
            // The stored position is a variant, and the generic lambda assigns whichever kind it
            // holds. A kind added to the map's type must therefore be assignable to the icon's
            // offset.
            std::visit([icon](const auto& offset) { icon->offset = offset; }, found->second);
            return;
        }
    }
}

// Installs callbacks that leave the object as it is: showing has an empty body, and hiding answers
// 0 for whatever object it gets.
void DefaultTheme::setAnimationStyle(IDisplayAnimation* target) {
    target->setShowAnimationFunc(tied(this, [this](DisplayObject* object) { defaultShowAnimation(object); }));
    target->setHideAnimationFunc(tied(this, [this](DisplayObject* object) { return defaultHideAnimation(object); }));
}

void DefaultTheme::defaultShowAnimation(DisplayObject*) {}

double DefaultTheme::defaultHideAnimation(DisplayObject*) {
    return 0;
}

void DefaultTheme::itemRendererAccessoryLabelInitializer(TextRenderer* renderer) {
    // Formats already given to the renderer win; the theme fills in only when there are none.
    if (!renderer->formats().isGiven()) {
        applyFontFormat(renderer, getControlFontFormat(renderer), renderer, false);
    }
}

void DefaultTheme::bmpItemRendererAccessoryLabelInitializer(TextRenderer* renderer) {
    if (!renderer->formats().isGiven()) {
        // The row's style comes first. Under a parent that is no ItemRenderer, row is null and the
        // renderer serves for both lookup and target; in a row without a style, the format is the
        // renderer's own but the row is still passed on.
        IControl* row = as<ItemRenderer>(renderer->parent());
        const ControlFontFormat* style = row ? getControlFontFormat(row) : nullptr;
        applyFontFormat(renderer, style ? style : getControlFontFormat(renderer), row ? row : renderer, true);
    }
}

void DefaultTheme::alertMessageInitializer(TextRenderer* renderer) {
    if (as<BitmapFontTextRenderer>(renderer)) {
        bmpItemRendererAccessoryLabelInitializer(renderer);
    } else if (as<DeviceTextRenderer>(renderer)) {
        itemRendererAccessoryLabelInitializer(renderer);
    } else {
        // A renderer of neither kind has no matching way to be styled, so it is refused before
        // word wrap is touched.
        throw Error();
    }
    renderer->setWordWrap(true);
}

void DefaultTheme::labelInitializer(Label* label) {
    displayObjectInitializer(label);
}

void DefaultTheme::scrollTextInitializer(ScrollText* text) {
    setScrollerStyles(text);
    // A text format set beforehand is kept, whereas the scroller styles and padding are applied in
    // either case.
    if (!text->textFormat()) {
        applyFontFormat(text, getControlFontFormat(text), text, false);
    }
    text->setPadding(10);
}

Ref<TextRenderer> DefaultTheme::noTruncateTextRendererFactory() {
    Ref<TextRenderer> renderer = TextRenderer::create();
    // Only a bitmap renderer is told not to truncate; another kind is returned as it was created.
    if (as<BitmapFontTextRenderer>(renderer)) {
        renderer->setTruncateToFit(false);
    }
    return renderer;
}

// Edits a local format and hands it back, so whatever is not set here stays as the editor had it.
// Without a current fonts manager only the font name changes. The field must already have its text
// editor.
void DefaultTheme::setInputFont(TextField* field) {
    TextFormat format = field->textEditor()->format();
    format.font = "_sans";
    if (const FontsManager* fonts = FontsManager::CurrentManager()) {
        format.size = fonts->inputFontSize;
        format.color = fonts->defaultTextColor;
    }
    field->textEditor()->setFormat(format);
}

void DefaultTheme::textInputInitializer(TextInput* input) {
    setMinSquare(input, 66);
    input->minTouchSize = scaledSquare(66);
    input->setPadding(8 * SCALE);
    setInputFont(input);

    // Tint and alpha go on the skin and not on the textures, which other controls draw from as
    // well.
    const auto background = [](const Scale9Textures& textures, std::uint32_t tint, double alpha) {
        Ref<Scale9Image> skin = createSkin(textures, 264, 66);
        skin->setColor(tint);
        skin->setAlpha(alpha);
        return skin;
    };
    input->setDefaultSkin(background(insetBackgroundSkinTextures, TEXT_INPUT_TINT, 0.75));
    input->setSkinFor(ControlState::Focused, false, background(insetBackgroundFocusSkinTextures, TEXT_INPUT_TINT, 1));
    input->setSkinFor(ControlState::Disabled, false, background(insetBackgroundDisabledSkinTextures, 0xFFFFFF, 1));
    displayObjectInitializer(input, as<Control>(input->parent()));
}

void DefaultTheme::numericStepperTextInputInitializer(TextInput* input) {
    input->setIsEditable(false);
    // Comes before the stepper's style is applied, so that style has the last word where one
    // exists.
    setInputFont(input);
    input->setDefaultSkin(createSkin(insetBackgroundSkinTextures, 66, 66));
    input->setSkinFor(ControlState::Disabled, false, createSkin(insetBackgroundDisabledSkinTextures, 66, 66));

    // The input must already sit in its stepper, because the stepper's style and height are read
    // from here on.
    auto* stepper = as<Control>(input->parent());
    const ControlFontFormat* style = getControlFontFormat(stepper);
    if (style) {
        applyFontFormat(input, style, stepper, false);
    }
    const double fontSize = style ? style->fontSize() : input->textEditor()->format().size;
    // Centres one line of text in the stepper's height. With a height of 66 and a font size of 24
    // the padding is 21; a font size of 80 would give -7, which is raised to 0.
    input->setPaddingTop(std::max((stepper->height() - fontSize) / 2, 0.0));
}

void DefaultTheme::setTextAreaStyles(TextArea* area) {
    setScrollerStyles(area);
    // The area receives textures to choose from by state, with one size of 88 by 88 for them,
    // where textInputInitializer hands over finished skins.
    SkinSelector skins;
    skins.defaultValue = insetBackgroundSkinTextures;
    skins.set(ControlState::Disabled, false, insetBackgroundDisabledSkinTextures);
    skins.set(ControlState::Focused, false, insetBackgroundFocusSkinTextures);
    skins.properties = skinProperties(88, 88);
    area->setSkinSelector(std::move(skins));
    // An area that names no text style would be typed into in black, on a dark skin.
    setInputFont(area);
    displayObjectInitializer(area);
}

} // namespace vantor
