// The looks of buttons and of the controls that are made of them.
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleSwitch.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

const Insets BUTTON_PADDING = Insets::symmetric(8, 16);
// In design values, like the padding: at the default `SCALE` of 0.5 the gap becomes 6.
constexpr double BUTTON_GAP = 12;

} // namespace

SkinSelector DefaultTheme::buttonSkins() const {
    SkinSelector skins = selectableSkins(buttonUpSkinTextures, buttonSelectedSkinTextures, buttonDownSkinTextures);
    // `selectableSkins` gives no separate look for being pressed while selected, so buttons add
    // one here: the same picture as when pressed unselected.
    skins.set(ControlState::Down, true, buttonDownSkinTextures);
    skins.set(ControlState::Disabled, false, buttonDisabledSkinTextures);
    skins.set(ControlState::Disabled, true, buttonSelectedDisabledSkinTextures);
    return skins;
}

// The base of most button looks here. The call is virtual in the variants below, so a subclass
// that overrides this one changes them too, unless it overrides them as well.
void DefaultTheme::buttonInitializer(Button* button) {
    SkinSelector skins = buttonSkins();
    skins.properties = defaultButtonSkinSelectorProperties();
    setSkins(button, std::move(skins));
    setSimpleButtonStyles(button);
}

// Looks the same as a plain button until a subclass overrides it; the secondary, back and menu
// variants work alike.
void DefaultTheme::buttonPrimarySkinInitializer(Button* button) {
    buttonInitializer(button);
}

void DefaultTheme::buttonSecondarySkinInitializer(Button* button) {
    buttonInitializer(button);
}

void DefaultTheme::buttonMenuBackInitializer(Button* button) {
    buttonInitializer(button);
}

void DefaultTheme::buttonMenuInitializer(Button* button) {
    buttonInitializer(button);
}

void DefaultTheme::buttonCleanInitializer(Button* button) {
    // A skin from the button's creator is kept; the invisible one only fills the gap.
    if (!button->defaultSkin()) {
        button->setDefaultSkin(makeInvisibleSkin());
    }
    setSimpleButtonStyles(button);
}

// Shared by buttons with and without a visible skin. Padding and gap are written only where the
// creator left them unset, while the minimum and touch sizes are always overwritten.
void DefaultTheme::setSimpleButtonStyles(Button* button) {
    setDisabledIcon(button);
    button->setLabelFor(ControlState::Disabled, false, "");
    fillUnsetPadding(button, scaled(BUTTON_PADDING));
    button->setGap(ifUnset(button->gap(), BUTTON_GAP * SCALE));
    setMinSquare(button, 66);
    // These are final units, not design values: they don't pass through `scaledSquare` as other
    // touch sizes do.
    button->minTouchSize = {10, 10};
    // The style pass comes last so that properties carried by the button's tokens win over the
    // defaults above.
    displayObjectInitializer(button);
}

void DefaultTheme::buttonGroupButtonInitializer(Button* button) {
    SkinSelector skins = buttonSkins();
    // Replaces the disabled look from `buttonSkins`: in a group, a disabled button that isn't
    // selected shows the selected picture.
    skins.set(ControlState::Disabled, false, buttonSelectedSkinTextures);
    setSkins(button, std::move(skins));
    // Unlike `setSimpleButtonStyles`, this overwrites padding and gap even if the creator set
    // them.
    button->setPadding(scaled(BUTTON_PADDING));
    button->setGap(BUTTON_GAP * SCALE);
    setMinSquare(button, 88);
    // At the default scale: 88 * 0.5 = 44 on each side.
    button->minTouchSize = scaledSquare(88);
    displayObjectInitializer(button);
}

void DefaultTheme::buttonGroupInitializer(ButtonGroup* group) {
    group->setMinWidth(560 * SCALE);
    group->setGap(16 * SCALE);
}

void DefaultTheme::tabInitializer(Button* tab) {
    SkinSelector skins = selectableSkins(tabHeaderSkinTextures, tabSelectedSkinTextures, tabDownSkinTextures);
    skins.set(ControlState::Disabled, true, tabSelectedDisabledSkinTextures);
    setSkins(tab, std::move(skins));
    // Not multiplied by `SCALE`, so the shift stays at 3 units whatever the scale.
    tab->setLabelOffsetY(-3);
    tab->setIconPosition(RelativePosition::Top);
    displayObjectInitializer(tab);
}

void DefaultTheme::simpleScrollBarThumbInitializer(Button* thumb) {
    thumb->setDefaultSkin(createSkin(scrollBarThumbSkinTextures));
    thumb->minTouchSize = scaledSquare(12);
}

void DefaultTheme::alertButtonGroupInitializer(ButtonGroup* group) {
    group->setDirection(Direction::Horizontal);
    group->setHorizontalAlign(HorizontalAlign::Center);
    group->setVerticalAlign(VerticalAlign::Justify);
    group->setGap(12 * SCALE);
    group->setPadding(12 * SCALE);
    // Copied from a static that can be changed, so a new token name reaches only groups
    // initialized after the change.
    group->buttonStyleName = COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON;
}

void DefaultTheme::alertButtonGroupButtonInitializer(Button* button) {
    buttonInitializer(button);
    // Must follow `buttonInitializer`, which sets a minimum square of its own. At the default
    // scale the width is 120 * 0.5 = 60.
    button->setMinWidth(120 * SCALE);
}

void DefaultTheme::setDialogBoxButtonStyles(Button* button, const Scale9Textures& up, const Scale9Textures& disabled) {
    SkinSelector skins;
    skins.defaultValue = up;
    // The disabled picture also serves as the pressed one, so these buttons need only two
    // pictures.
    skins.set(ControlState::Down, false, disabled);
    skins.set(ControlState::Down, true, disabled);
    skins.set(ControlState::Disabled, false, disabled);
    skins.properties = defaultButtonSkinSelectorProperties();
    setSkins(button, std::move(skins));
    setSimpleButtonStyles(button);
}

void DefaultTheme::dialogBoxNextButtonInitializer(Button* button) {
    setDialogBoxButtonStyles(button, buttonNextUpSkinTextures, buttonNextDisabledUpSkinTextures);
}

void DefaultTheme::dialogBoxPrevButtonInitializer(Button* button) {
    setDialogBoxButtonStyles(button, buttonPrevUpSkinTextures, buttonPrevDisabledUpSkinTextures);
}

void DefaultTheme::dialogBoxSkipButtonInitializer(Button* button) {
    setDialogBoxButtonStyles(button, buttonSkipUpSkinTextures, buttonSkipDisabledUpSkinTextures);
}

void DefaultTheme::pickerListButtonInitializer(Button* button) {
    // Must be added before `buttonInitializer`, because the style pass that reads the tokens runs
    // inside it.
    button->styleNameList().add(INTERNAL_HAS_DEFAULT_ICON);
    buttonInitializer(button);
    // Written after `buttonInitializer`, so it replaces the finite gap that was filled in there.
    button->setGap(Infinity);
    button->setIconPosition(RelativePosition::Right);
    button->setHorizontalAlign(HorizontalAlign::Left);
}

void DefaultTheme::sliderInitializer(Slider* slider) {
    const Ref<Scale9Image> track = createSkin(insetBackgroundSkinTextures);
    track->setAlpha(0.65);
    // With a single track, the minimum track is the one that shows, so only it gets a skin.
    slider->minimumTrack()->setDefaultSkin(track);
    slider->setHasSingleTrack(true);
}

// Styles thumbs and tracks through their skins and touch area alone. It runs no style pass; the
// tokens of the part act only through `setSkins`.
void DefaultTheme::setSwitchPartSkins(Button* part, const Scale9Textures& up, const Scale9Textures& selected,
                                      SkinProperties properties, double touchSize) {
    SkinSelector skins;
    skins.defaultValue = up;
    skins.defaultSelectedValue = selected;
    skins.properties = std::move(properties);
    setSkins(part, std::move(skins));
    part->minTouchSize = scaledSquare(touchSize);
}

void DefaultTheme::sliderThumbInitializer(Button* thumb) {
    // The picture named disabled is passed as the selected one. Only the texture scale is given,
    // so no size is forced on the thumb, unlike the thumb of the toggle switch.
    setSwitchPartSkins(thumb, thumbSkinTextures, thumbDisabledSkinTextures, {{"textureScale", SCALE}}, 66);
}

void DefaultTheme::toggleSwitchInitializer(ToggleSwitch* toggle) {
    displayObjectInitializer(toggle);
}

void DefaultTheme::toggleSwitchOnTrackInitializer(Button* track) {
    setSwitchPartSkins(track, insetBackgroundSkinTextures, insetBackgroundDisabledSkinTextures, skinProperties(148, 66),
                       88);
}

void DefaultTheme::toggleSwitchThumbInitializer(Button* thumb) {
    setSwitchPartSkins(thumb, thumbSkinTextures, thumbDisabledSkinTextures, skinProperties(66, 66), 88);
}

void DefaultTheme::setToggleIcons(ToggleButton* toggle, const std::array<Texture*, 4>& pictures, double scale) {
    // Unpacked by position, so callers must keep this order: normal, selected, disabled, selected
    // and disabled.
    const auto& [normal, selected, disabled, selectedDisabled] = pictures;
    SkinSelector icons;
    icons.defaultValue = normal;
    icons.defaultSelectedValue = selected;
    icons.set(ControlState::Disabled, false, disabled);
    icons.set(ControlState::Disabled, true, selectedDisabled);
    icons.properties = {{"scaleX", scale}, {"scaleY", scale}};
    // Has to come before the move below, which empties `icons`; it adds the properties of the
    // toggle's tokens to the scale set above.
    displayObjectPropertiesInitializer(toggle, icons);
    toggle->setIconSelector(std::move(icons));
    toggle->setGap(BUTTON_GAP * SCALE);
    toggle->setHorizontalAlign(HorizontalAlign::Left);
    toggle->setVerticalAlign(VerticalAlign::Middle);
}

void DefaultTheme::checkInitializer(Check* check) {
    setToggleIcons(
        check, {checkIconTexture, checkSelectedIconTexture, checkDisabledIconTexture, checkSelectedDisabledIconTexture},
        CHECK_SCALE);
    if (!check->labelFactory()) {
        // The captured reference keeps the theme alive as long as the factory exists. The call is
        // virtual, so a subclass's renderer is used.
        check->setLabelFactory([theme = Ref<DefaultTheme>(this)] { return theme->noTruncateTextRendererFactory(); });
    }
    displayObjectInitializer(check);
}

void DefaultTheme::radioInitializer(Radio* radio) {
    setToggleIcons(
        radio, {radioIconTexture, radioSelectedIconTexture, radioDisabledIconTexture, radioSelectedDisabledIconTexture},
        SCALE);
    // The touch area is set apart from the icon's size: 44 on each side at the default scale.
    radio->minTouchSize = scaledSquare(88);
    displayObjectInitializer(radio);
}

void DefaultTheme::numericStepperInitializer(NumericStepper* stepper) {
    stepper->incrementButton()->setLabel("+");
    stepper->decrementButton()->setLabel("-");
}

} // namespace vantor
