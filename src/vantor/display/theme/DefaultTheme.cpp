/*
 * Runs the theme's start-up, supplies the default factories for texts, editors and overlays, and
 * fills the tables that tie style tokens to properties. The constructor makes a theme current;
 * `initialize` then reads the static settings and hooks, so those must be set before it. Factories
 * read their settings again on each call, so a later change reaches only objects made afterwards.
 * The `add...` methods only record values under a token.
 */
#include "vantor/display/theme/DefaultTheme.h"

#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/Engine.h"
#include "platform/ui/Callout.h"
#include "platform/ui/TextEditor.h"
#include "vantor/constants/Border.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/locale/LocaleManager.h"

namespace vantor {

namespace {

// This reference keeps the theme alive; constructing another theme replaces it.
Ref<DefaultTheme> currentTheme;

template <class Renderer>
Ref<Renderer> untruncated() {
    Ref<Renderer> renderer = make<Renderer>();
    renderer->setTruncateToFit(false);
    return renderer;
}

} // namespace

DisplayObjectFactory DefaultTheme::createGUIBackgroundFunc = buildPopUpOverlayFunc(0x000000, 0.5);

DefaultTheme* DefaultTheme::CurrentTheme() {
    return currentTheme;
}

DefaultTheme::DefaultTheme(TextureAtlas* atlas) : _uiTextureAtlas(atlas) {
    currentTheme = this;
}

void DefaultTheme::initialize() {
    initializeStage();
    initializeGlobals();
    initializeScale();
    // The atlas is dereferenced here, so it must not be null by now.
    initializeTextures(*_uiTextureAtlas);
    initializeStyleProviders();
    // With the defaults this records 75 by 43. The height was computed from `HEADER_HEIGHT` at
    // static initialization, so changing that setting later does not move it.
    addButtonSize(DEFAULT_HEADER_CHILD, HEADER_CHILD_WIDTH, HEADER_CHILD_HEIGHT);
    addDisplayObjectSkinAlpha(HALF_ALPHA_SKIN, 0.5);
    // With the default settings: 16 * 0.5 = 8 on each side.
    Callout::stagePadding = scaled(Insets::all(CALLOUT_DEFAULT_PADDING));
}

void DefaultTheme::dispose() {
    _uiTextureAtlas.reset();
    Theme::dispose();
}

void DefaultTheme::initializeStage() {
    Display::current().nativeStage()->color = THEME_BACKGROUND_COLOR;
    mainStage()->color = THEME_BACKGROUND_COLOR;
    if (createBackgroundFunc) {
        _currentBackground = createBackgroundFunc();
        // Index 0 puts the background beneath children that the stage already has.
        mainStage()->addChildAt(_currentBackground, 0);
    }
}

void DefaultTheme::initializeGlobals() {
    // Both branches are plain function pointers, which is the type `usesBitmapFont` looks for in
    // the stored factory.
    TextRenderer::defaultFactory =
        LocaleManager::isBitmapFontEnabled() ? bitmapTextRendererFactory : blockTextRendererFactory;
    TextEditor::defaultFactory = textEditorFactory;
    PopUpManager::overlayFactory = popUpOverlayFactory;
    if (const FontsManager* fonts = FontsManager::CurrentManager(); fonts && fonts->defaultFont()) {
        TextRenderer::fallbackFont = fonts->defaultFont()->fontDescription();
    }
}

void DefaultTheme::initializeScale() {
    const Device& device = Device::current();
    const int referenceDPI = device.isTablet() ? ORIGINAL_DPI_IPAD_RETINA : ORIGINAL_DPI_IPHONE_RETINA;
    // The reference density counts only when `_scaleToDPI` is set. Otherwise the screen's own is
    // divided by the content scale: 326 dpi at a factor of 2 gives 163.
    _originalDPI = _scaleToDPI ? referenceDPI : toInt32(device.screen.dpi / Engine::current()->contentScaleFactor());
}

bool DefaultTheme::usesBitmapFont() {
    // `target` yields null when the factory holds another kind of callable, such as a lambda, so a
    // custom factory counts as not using bitmap fonts, whatever it makes.
    const auto* factory = TextRenderer::defaultFactory.target<Ref<TextRenderer> (*)()>();
    return factory && *factory == bitmapTextRendererFactory;
}

DisplayObjectFactory DefaultTheme::buildPopUpOverlayFunc(std::uint32_t color, double alpha, bool touchable) {
    // The settings are captured by value, so the maker can outlive this call. Each run builds a
    // new quad, as a display object can't sit in two places at once.
    return [=] {
        Ref<Quad> quad = make<Quad>(100, 100, color);
        quad->setAlpha(alpha);
        quad->setTouchable(touchable);
        return quad;
    };
}

Ref<TextRenderer> DefaultTheme::bitmapTextRendererFactory() {
    const Ref<BitmapFontTextRenderer> renderer = untruncated<BitmapFontTextRenderer>();
    renderer->smoothing = TEXT_SMOOTHING;
    return renderer;
}

Ref<TextRenderer> DefaultTheme::blockTextRendererFactory() {
    return untruncated<DeviceTextRenderer>();
}

Ref<TextEditor> DefaultTheme::textEditorFactory() {
    Ref<TextEditor> editor = make<TextEditor>();
    editor->setIsMultiline(true);
    return editor;
}

Ref<TextEditor> DefaultTheme::stepperTextEditorFactory() {
    return make<TextEditor>();
}

Ref<SimpleScrollBar> DefaultTheme::scrollBarFactory() {
    return make<SimpleScrollBar>();
}

Ref<DisplayObject> DefaultTheme::popUpOverlayFactory() {
    return buildPopUpOverlayFunc(MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA)();
}

Ref<DisplayObject> DefaultTheme::textureValueTypeHandler(Texture* texture, DisplayObject* oldDisplayObject) {
    // An old object that is an `ImageLoader` is reused and only gets the new texture; otherwise a
    // new loader is made.
    Ref<ImageLoader> loader = as<ImageLoader>(oldDisplayObject);
    if (!loader) {
        loader = make<ImageLoader>();
    }
    loader->setTexture(texture);
    return loader;
}

void DefaultTheme::addDisplayObjectProperty(const std::string& styleName, std::string propertyName, Value value) {
    // Entries are appended without a search for duplicates, so their order is what lets a later
    // one win.
    _displayObjectPropertyList[styleName].push_back({std::move(propertyName), std::move(value)});
}

void DefaultTheme::addButtonSize(const std::string& name, double width, double height) {
    addDisplayObjectProperty(name, "width", width);
    addDisplayObjectProperty(name, "height", height);
}

void DefaultTheme::addDisplayObjectSkinColor(const std::string& name, std::uint32_t color) {
    addDisplayObjectProperty(name, "color", color);
}

void DefaultTheme::addDisplayObjectScale(const std::string& name, double scale) {
    addDisplayObjectProperty(name, "scaleX", scale);
    addDisplayObjectProperty(name, "scaleY", scale);
}

void DefaultTheme::addDisplayObjectSkinAlpha(const std::string& name, double alpha) {
    addDisplayObjectProperty(name, "alpha", alpha);
}

void DefaultTheme::addDisplayObjectStyle(const std::string& styleName, std::string propertyName, Value value) {
    _displayObjectStyleList[styleName].push_back({std::move(propertyName), std::move(value)});
}

void DefaultTheme::addStickyIconOffsetRatio(const std::string& name, double offsetXRatio, double offsetYRatio) {
    // Ratios and edge distances share one map, so a token has one or the other, and the last call
    // for it wins.
    _stickyIconPostion[name] = Point{offsetXRatio, offsetYRatio};
}

void DefaultTheme::addStickyIconOffset(const std::string& name, std::uint32_t border, double offsetX, double offsetY) {
    Insets edges;
    // One edge per axis is written. `LEFT | TOP` with 4 and 6 gives left 4 and top 6; if both
    // flags of an axis are set, `LEFT` or `TOP` wins. Edges that are not named keep the default of
    // `Insets`.
    if (border & (Border::LEFT | Border::RIGHT)) {
        (border & Border::LEFT ? edges.left : edges.right) = offsetX;
    }
    if (border & (Border::TOP | Border::BOTTOM)) {
        (border & Border::TOP ? edges.top : edges.bottom) = offsetY;
    }
    _stickyIconPostion[name] = edges;
}

} // namespace vantor
