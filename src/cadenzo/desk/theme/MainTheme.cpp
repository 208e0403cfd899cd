/*
 * Lays the game's own styles, icon colours and click sounds over DefaultTheme. The constructor
 * sets the style names of response buttons, and initializeStyleProviders ties those names and the
 * tab style to initializers. The ones for left and right buttons and for tabs put style tokens on
 * the button first and then let a more general initializer do the rest. Most overrides run the
 * framework's version first and correct its result, so their own lines have to stay behind that
 * call.
 */
#include "cadenzo/desk/theme/MainTheme.h"

#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "vantor/data/lists/ResponseData.h"
#include "vantor/display/fonts/FontsManager.h"

namespace cadenzo {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t SELECTED_ICON_COLOR = 0xE2FFAB;
constexpr double SLIDER_TRACK_HEIGHT = 35;

} // namespace

MainTheme::MainTheme(TextureAtlas* atlas) : DefaultTheme(atlas) {
    ResponseData::RIGHT_RESPONSE_STYLE = "RIGHT_RESPONSE_STYLE";
    ResponseData::MIDDLE_RESPONSE_STYLE = "MIDDLE_RESPONSE_STYLE";
    ResponseData::LEFT_RESPONSE_STYLE = "LEFT_RESPONSE_STYLE";
    // Both sides get the same white; the separate tokens let one be recoloured without the other.
    addDisplayObjectSkinColor(COLOR_BUTTON_LEFT, WHITE);
    addDisplayObjectSkinColor(COLOR_BUTTON_RIGHT, WHITE);
    CHECK_SCALE = 0.6;
}

void MainTheme::initializeStyleProviders() {
    // The framework's styles come first, so that the ones set here have the last word.
    DefaultTheme::initializeStyleProviders();
    _unselectedTabTextures = {uiTextureAtlas()->getTexture("buttons/toggle/button-unselected-skin"),
                              BUTTON_SCALE9_GRID};
    _selectedTabTextures = {uiTextureAtlas()->getTexture("buttons/toggle/button-selected-skin"),
                            BUTTON_DOWN_SCALE9_GRID};

    setStyle<Button>(ResponseData::LEFT_RESPONSE_STYLE, &MainTheme::leftResponseInitializer);
    setStyle<Button>(ResponseData::RIGHT_RESPONSE_STYLE, &MainTheme::rightResponseInitializer);
    setStyle<Button>(ResponseData::MIDDLE_RESPONSE_STYLE, &MainTheme::buttonInitializer);
    setStyle<ToggleButton>(SKIN_TAB, &MainTheme::tabToggleInitializer);
    setStyle<ToggleButton>(DEFAULT_STYLE, &MainTheme::setSimpleButtonStyles);
}

void MainTheme::leftResponseInitializer(Button* button) {
    setInvertedButtonStyles(button, COLOR_BUTTON_LEFT);
}

void MainTheme::rightResponseInitializer(Button* button) {
    setInvertedButtonStyles(button, COLOR_BUTTON_RIGHT);
}

void MainTheme::setInvertedButtonStyles(Button* button, std::string_view colorToken) {
    button->styleNameList().add(colorToken);
    button->styleNameList().add(INVERT_SKIN);
    buttonInitializer(button);
}

void MainTheme::tabToggleInitializer(ToggleButton* tab) {
    for (const char* token : {FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT, TAB_ALPHA, COLOR_BLACK}) {
        tab->styleNameList().add(token);
    }
    tab->setPadding(1);
    tab->setGap(1);

    SkinSelector skins;
    skins.defaultValue = _unselectedTabTextures;
    skins.defaultSelectedValue = _selectedTabTextures;
    // A tab looks selected as soon as it is pressed, before the selection changes. Disabled tabs
    // have an entry for each of the two selection states, as the defaults would make them look
    // usable.
    skins.set(ControlState::Down, false, _selectedTabTextures);
    skins.set(ControlState::Disabled, false, buttonDisabledSkinTextures);
    skins.set(ControlState::Disabled, true, buttonSelectedDisabledSkinTextures);
    skins.properties = defaultButtonSkinSelectorProperties();
    setSkins(tab, std::move(skins));
    setSimpleButtonStyles(tab);
}

void MainTheme::playClickSoundHandler(Event& event) {
    // Comes first, so that switching clicks off also silences the sounds for rows and the start
    // button.
    if (!soundClick) {
        return;
    }
    if (as<SongListItemRenderer>(event.currentTarget)) {
        MainSoundManager::playSFX(MainSoundManager::SFX_Switch_Song);
    } else if (as<IControl>(event.currentTarget)->styleNameList().contains(MainSoundManager::SFX_Start_Song)) {
        // The start button is known by a style token that is also the name of its sound.
        MainSoundManager::playSFX(MainSoundManager::SFX_Start_Song);
    } else {
        DefaultTheme::playClickSoundHandler(event);
    }
}

Ref<ImageLoader> MainTheme::scaledImageLoaderFactory() {
    Ref<ImageLoader> loader = DefaultTheme::scaledImageLoaderFactory();
    loader->setColor(THEME_ICON_COLOR);
    return loader;
}

void MainTheme::setSimpleButtonStyles(Button* button) {
    DefaultTheme::setSimpleButtonStyles(button);
    // Only an untinted white icon takes the theme's colour, so one coloured beforehand keeps its
    // own.
    if (auto* icon = as<Image>(button->defaultIcon()); icon && icon->color() == WHITE) {
        icon->setColor(THEME_ICON_COLOR);
    }
    if (auto* icon = as<Image>(button->defaultSelectedIcon()); icon && as<ToggleButton>(button)) {
        icon->setColor(SELECTED_ICON_COLOR);
    }
}

void MainTheme::textInputInitializer(TextInput* input) {
    DefaultTheme::textInputInitializer(input);
    // Lifts the minimum sizes of the framework's style, so that the layout can make an input as
    // small as it needs.
    input->setMinSize(0, 0);
    input->minTouchSize = {};
}

void MainTheme::sliderInitializer(Slider* slider) {
    DefaultTheme::sliderInitializer(slider);
    // Relies on the framework's version having given the track its skin.
    slider->minimumTrack()->defaultSkin()->setHeight(SLIDER_TRACK_HEIGHT);
}

} // namespace cadenzo
