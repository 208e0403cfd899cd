// Which of the theme's initializers styles which control.
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/PageDots.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleSwitch.h"
#include "vantor/display/components/DialogBox.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/templates/DefaultTemplate.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

using Self = DefaultTheme;

// Builds the table that pairs a control type and a style name with the initializer for that look;
// no control is styled while it is filled. Images, texts and inputs are registered directly, then
// three helpers add buttons, lists and containers. The type is part of the key, so
// TRANSPARENT_SKIN leads to different initializers for Button, Header and List. A new look
// therefore needs both an initializer and an entry here.
void DefaultTheme::initializeStyleProviders() {
    setStyle<StyledImage>(DEFAULT_STYLE, &Self::imageScaleInitializer);
    setStyle<StickyIcon>(DEFAULT_STYLE, &Self::stickyIconInitializer);

    setStyle<DeviceTextRenderer>(DEFAULT_STYLE, &Self::itemRendererAccessoryLabelInitializer);
    // Alert messages share one initializer under both text renderer types, so the message is
    // styled whichever of the two draws it.
    setStyle<DeviceTextRenderer>(Alert::MESSAGE_STYLE_NAME, &Self::alertMessageInitializer);
    setStyle<BitmapFontTextRenderer>(DEFAULT_STYLE, &Self::bmpItemRendererAccessoryLabelInitializer);
    // The accessory label name repeats the default initializer for bitmap fonts; device text has
    // only its default entry for this.
    setStyle<BitmapFontTextRenderer>(ItemRenderer::ACCESSORY_LABEL_STYLE_NAME,
                                     &Self::bmpItemRendererAccessoryLabelInitializer);
    setStyle<BitmapFontTextRenderer>(Alert::MESSAGE_STYLE_NAME, &Self::alertMessageInitializer);
    setStyle<Label>(DEFAULT_STYLE, &Self::labelInitializer);
    setStyle<ScrollText>(DEFAULT_STYLE, &Self::scrollTextInitializer);

    setStyle<TextInput>(DEFAULT_STYLE, &Self::textInputInitializer);
    setStyle<TextInput>(NumericStepper::TEXT_INPUT_STYLE_NAME, &Self::numericStepperTextInputInitializer);
    setStyle<TextArea>(DEFAULT_STYLE, &Self::setTextAreaStyles);
    setStyle<Slider>(DEFAULT_STYLE, &Self::sliderInitializer);
    setStyle<ToggleSwitch>(DEFAULT_STYLE, &Self::toggleSwitchInitializer);
    setStyle<NumericStepper>(DEFAULT_STYLE, &Self::numericStepperInitializer);
    setStyle<Check>(DEFAULT_STYLE, &Self::checkInitializer);
    setStyle<Radio>(DEFAULT_STYLE, &Self::radioInitializer);
    setStyle<PageDots>(DEFAULT_STYLE, &Self::pageIndicatorInitializer);
    setStyle<ProgressBar>(DEFAULT_STYLE, &Self::progressBarInitializer);

    // No control type occurs in more than one of these helpers, nor in the entries above, so their
    // order does not matter.
    registerButtonStyles();
    registerListStyles();
    registerContainerStyles();
}

void DefaultTheme::registerButtonStyles() {
    // The array works because these initializers share the signature that takes a Button*. One
    // with another parameter type, such as setNothingStyles with its IControl*, has to be
    // registered outside it.
    const std::pair<std::string_view, void (Self::*)(Button*)> styles[] = {
        {DEFAULT_STYLE, &Self::buttonInitializer},
        {PRIMARY_SKIN, &Self::buttonPrimarySkinInitializer},
        {SECONDARY_SKIN, &Self::buttonSecondarySkinInitializer},
        {TRANSPARENT_SKIN, &Self::buttonCleanInitializer},
        {CUSTOM_SKIN, &Self::setSimpleButtonStyles},
        {BACK_BUTTON_SKIN, &Self::buttonMenuBackInitializer},
        {MENU_BUTTON_SKIN, &Self::buttonMenuInitializer},
        {ButtonGroup::BUTTON_STYLE_NAME, &Self::buttonGroupButtonInitializer},
        {Slider::THUMB_STYLE_NAME, &Self::sliderThumbInitializer},
        {SimpleScrollBar::THUMB_STYLE_NAME, &Self::simpleScrollBarThumbInitializer},
        {ToggleSwitch::ON_TRACK_STYLE_NAME, &Self::toggleSwitchOnTrackInitializer},
        {ToggleSwitch::THUMB_STYLE_NAME, &Self::toggleSwitchThumbInitializer},
        {TabBar::TAB_STYLE_NAME, &Self::tabInitializer},
        {DialogBox::DIALOG_BOX_SKIP_BUTTON, &Self::dialogBoxSkipButtonInitializer},
        {DialogBox::DIALOG_BOX_NEXT_BUTTON, &Self::dialogBoxNextButtonInitializer},
        {DialogBox::DIALOG_BOX_PREV_BUTTON, &Self::dialogBoxPrevButtonInitializer},
        {COMPONENT_NAME_ALERT_BUTTON_GROUP_BUTTON, &Self::alertButtonGroupButtonInitializer},
    };
    for (const auto& [styleName, initializer] : styles) {
        setStyle<Button>(styleName, initializer);
    }
    // The tracks are Buttons too. Their own entries with an empty initializer add no button skin,
    // padding or click sound.
    setStyle<Button>(Slider::MINIMUM_TRACK_STYLE_NAME, &Self::setNothingStyles);
    setStyle<Button>(Slider::MAXIMUM_TRACK_STYLE_NAME, &Self::setNothingStyles);
    setStyle<ButtonGroup>(DEFAULT_STYLE, &Self::buttonGroupInitializer);
    setStyle<ButtonGroup>(Alert::BUTTON_GROUP_STYLE_NAME, &Self::alertButtonGroupInitializer);
}

// Registers the looks that row types have in common. The exact type decides at compile time which
// entries are added: DefaultListItemRenderer and SimpleListItemRenderer get six each,
// SimpleGroupedListItemRenderer four and DefaultGroupedListItemRenderer two.
template <class Row>
void DefaultTheme::registerRowSkins() {
    setStyle<Row>(DEFAULT_STYLE, &Self::itemRendererInitializer);
    setStyle<Row>(TRANSPARENT_SKIN, &Self::itemRendererCleanInitializer);
    // Excludes a single type, so a further row type passed to this template would get the primary
    // and secondary looks without a change here.
    if constexpr (!std::is_same_v<Row, DefaultGroupedListItemRenderer>) {
        setStyle<Row>(PRIMARY_SKIN, &Self::itemRendererPrimarySkinInitializer);
        setStyle<Row>(SECONDARY_SKIN, &Self::itemRendererSecondarySkinInitializer);
    }
    // Works the other way round, by naming the types that take part. A further row type gets the
    // picker and separated line looks only once it is added to this condition.
    if constexpr (std::is_same_v<Row, DefaultListItemRenderer> || std::is_same_v<Row, SimpleListItemRenderer>) {
        setStyle<Row>(PICKER_LIST_ITEM_RENDERER, &Self::pickerListItemRendererInitializer);
        setStyle<Row>(SEPERATED_LINE_ITEM_RENDERER, &Self::seperatedLineItemRendererInitializer);
    }
}

void DefaultTheme::registerListStyles() {
    registerRowSkins<DefaultListItemRenderer>();
    registerRowSkins<SimpleListItemRenderer>();
    registerRowSkins<DefaultGroupedListItemRenderer>();
    registerRowSkins<SimpleGroupedListItemRenderer>();
    // Registered apart from registerRowSkins, so this row type has a default look but no entries
    // for the transparent, primary or secondary skins.
    setStyle<BackpackListItemRenderer>(DEFAULT_STYLE, &Self::missionListItemRendererInitializer);
    setStyle<GroupHeaderRenderer>(DEFAULT_STYLE, &Self::headerOrFooterRendererInitializer);
    // These two names are the ones that groupedListInsetInitializer puts on its list, so the inset
    // look of the groups depends on both entries.
    setStyle<GroupHeaderRenderer>(GroupedList::INSET_HEADER_STYLE_NAME, &Self::insetHeaderOrFooterRendererInitializer);
    setStyle<GroupHeaderRenderer>(GroupedList::INSET_FOOTER_STYLE_NAME, &Self::insetHeaderOrFooterRendererInitializer);

    setStyle<List>(DEFAULT_STYLE, &Self::listInitializer);
    setStyle<List>(TRANSPARENT_SKIN, &Self::listCleanInitializer);
    // The list inside a picker gets nothing here because the picker initializers describe its look
    // through listProperties: layout, row style, background and padding.
    setStyle<List>(PickerList::LIST_STYLE_NAME, &Self::setNothingStyles);
    setStyle<GroupedList>(DEFAULT_STYLE, &Self::groupedListInitializer);
    setStyle<GroupedList>(TRANSPARENT_SKIN, &Self::groupedListCleanInitializer);
    setStyle<GroupedList>(GroupedList::INSET_STYLE_NAME, &Self::groupedListInsetInitializer);
    // The default entry runs the transparent one first and then adds a background and padding, so
    // a change to pickerListCleanInitializer reaches both.
    setStyle<PickerList>(DEFAULT_STYLE, &Self::pickerListInitializer);
    setStyle<PickerList>(TRANSPARENT_SKIN, &Self::pickerListCleanInitializer);
}

void DefaultTheme::registerContainerStyles() {
    setStyle<Header>(DEFAULT_STYLE, &Self::headerInitializer);
    setStyle<Header>(TRANSPARENT_SKIN, &Self::cleanHeaderInitializer);
    // Headers inside a panel or an alert go by these names instead of the default. The alert
    // variant sets no skin, while the panel variant brings its own.
    setStyle<Header>(Panel::HEADER_STYLE_NAME, &Self::panelHeaderInitializer);
    setStyle<Header>(Alert::HEADER_STYLE_NAME, &Self::headerWithoutBackgroundInitializer);
    // Plain scroll containers get only a scroll bar factory; the toolbar style adds a layout, a
    // minimum size and a skin.
    setStyle<ScrollContainer>(DEFAULT_STYLE, &Self::setScrollContainerStyles);
    setStyle<ScrollContainer>(ScrollContainer::TOOLBAR_STYLE_NAME, &Self::scrollContainerToolbarInitializer);
    setStyle<Panel>(DEFAULT_STYLE, &Self::panelInitializer);
    // alertInitializer does not build on panelInitializer, so a change to the panel look has to be
    // repeated there if alerts should follow.
    setStyle<Alert>(DEFAULT_STYLE, &Self::alertInitializer);
    setStyle<Callout>(DEFAULT_STYLE, &Self::calloutInitializer);
    setStyle<DialogBox>(DEFAULT_STYLE, &Self::dialogBoxInitializer);
    // This entry covers templates in general, but the initializer acts only on those whose target
    // is a BaseResponseBox.
    setStyle<DefaultTemplate>(DEFAULT_STYLE, &Self::defaultTemplateInitializer);
}

} // namespace vantor
