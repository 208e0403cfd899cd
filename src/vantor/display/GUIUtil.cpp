/*
 * Builds buttons, text renderers and picker lists and gives them their style tokens and listeners.
 * The button makers all go through `setGUIButton` and the text makers through `setGUIRenderer`, so
 * a change there reaches every control of that kind made here. `applyPropertyGUI` adds the
 * caller's listener to buttons and pickers alike. A picker can take
 * `defaultPickerListChangeHandler` as its change handler to show the picked item's picture on its
 * button.
 */
#include "vantor/display/GUIUtil.h"

#include "platform/ui/PickerList.h"
#include "vantor/display/locale/LocaleManager.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

void GUIUtil::setStyles(IControl* control, const StyleTokens& style) {
    for (const std::string& token : style) {
        control->styleNameList().add(token);
    }
}

Control* GUIUtil::applyPropertyGUI(Control* displayObject, std::string_view style, std::string_view eventType,
                                   const TriggerFunc& eventListenerFunc) {
    displayObject->styleNameList().add(style);
    // A listener needs both an event type and a function; with either one missing, only the style
    // is added.
    if (!eventType.empty() && eventListenerFunc) {
        // The function is captured by value, because the parameter is a reference that may end
        // with the call while the listener stays.
        displayObject->addEventListener(eventType, displayObject,
                                        [eventListenerFunc](Event& event) { eventListenerFunc(event); });
    }
    return displayObject;
}

void GUIUtil::setGUIButton(Button* button, DisplayObject* icon, const UiText& label, const StyleTokens& style,
                           const TriggerFunc& triggeredFunc, bool touchable) {
    button->setTouchable(touchable);
    // Without an icon the button's present one is left alone, not cleared.
    if (icon) {
        button->setDefaultIcon(icon);
    }
    button->setLabel(label.shown());
    button->setHasLabelTextRenderer(!label.empty());
    button->setTruncateLabel(false);
    setStyles(button, style);
    // The style is empty because `setStyles` has already added the tokens; only the listener is
    // wanted from this call.
    applyPropertyGUI(button, {}, Event::TRIGGERED, triggeredFunc);
}

Ref<Button> GUIUtil::createGUIButton(DisplayObject* icon, const UiText& label, const StyleTokens& style,
                                     const TriggerFunc& triggeredFunc, bool touchable) {
    auto button = make<Button>();
    setGUIButton(button, icon, label, style, triggeredFunc, touchable);
    return button;
}

Ref<ToggleButton> GUIUtil::createGUIToggleButton(DisplayObject* icon, const UiText& label, const UiText& selectedLabel,
                                                 const StyleTokens& style, const TriggerFunc& triggeredFunc) {
    auto button = make<ToggleButton>();
    // Without a selected label this step is skipped, so an empty text is never set over the normal
    // label.
    if (!selectedLabel.empty()) {
        button->setSelectedLabel(selectedLabel.shown());
    }
    setGUIButton(button, icon, label, style, triggeredFunc, true);
    return button;
}

Ref<ToggleButton> GUIUtil::createGUIVolumeButton(DisplayObject* normalIcon, DisplayObject* muteIcon, bool isMute,
                                                 const StyleTokens& style, const TriggerFunc& invertMuteFunc) {
    auto button = createGUIToggleButton(normalIcon, {}, {}, style, invertMuteFunc);
    // Sets the starting state only. Nothing here follows later changes of the mute setting, so the
    // owner has to update or rebuild the button when mute is changed elsewhere.
    button->setIsSelected(isMute);
    button->setDefaultSelectedIcon(muteIcon);
    return button;
}

Ref<ToggleButton> GUIUtil::createGUILoginButton(EventDispatcher* source, std::string_view loginEventType,
                                                std::string_view logoutEventType, DisplayObject* icon,
                                                DisplayObject* selectedIcon, const UiText& label,
                                                const UiText& selectedLabel, const StyleTokens& style,
                                                const TriggerFunc& triggeredFunc) {
    auto button = createGUIToggleButton(icon, label, selectedLabel, style, triggeredFunc);
    // A press still runs `triggeredFunc` but no longer flips the selection, so a login that fails
    // or is cancelled leaves the button as it was.
    button->setIsToggle(false);
    for (const ControlState state : {ControlState::Up, ControlState::Hover, ControlState::Down}) {
        button->setIconFor(state, true, selectedIcon);
    }
    // The listener captures a plain pointer. A `Ref` in its place would let the source's listener
    // keep the button alive.
    source->addEventListener(loginEventType, button, [button = button.get()] { button->setIsSelected(true); });
    // Without a logout event the button stays selected after the first login event, unless its
    // owner resets it.
    if (!logoutEventType.empty()) {
        source->addEventListener(logoutEventType, button, [button = button.get()] { button->setIsSelected(false); });
    }
    return button;
}

// Changes the given button in place and returns that same button, so it can wrap a call that
// creates one.
Ref<Button> GUIUtil::setButtonDetail(Button* btn, HorizontalAlign horizontalAlign, VerticalAlign verticalAlign,
                                     double gap, double padding) {
    btn->setHorizontalAlign(horizontalAlign);
    btn->setVerticalAlign(verticalAlign);
    btn->setGap(gap);
    btn->setPadding(padding);
    return btn;
}

// The renderer's kind is the caller's choice; this function treats all kinds alike. Cutting to fit
// is turned off, so a long text needs room in the layout.
Ref<TextRenderer> GUIUtil::setGUIRenderer(TextRenderer* renderer, const UiText& text, std::string_view style,
                                          bool touchable) {
    renderer->setText(text.shown());
    renderer->styleNameList().add(style);
    renderer->setTouchable(touchable);
    renderer->setTruncateToFit(false);
    return renderer;
}

Ref<TextRenderer> GUIUtil::createGUIRenderer(const UiText& text, std::string_view style, bool touchable) {
    return setGUIRenderer(TextRenderer::create(), text, style, touchable);
}

Ref<TextRenderer> GUIUtil::createGUIRendererWithFormat(bool isBitmap, const UiText& text, std::string_view style,
                                                       bool touchable, bool isForced) {
    // `isForced` only overrides the language check. With `isBitmap` false it changes nothing, and
    // the device renderer is used.
    if (isBitmap && (isForced || LocaleManager::isBitmapFontEnabled())) {
        return setGUIRenderer(make<BitmapFontTextRenderer>(), text, style, touchable);
    }
    return setGUIRenderer(make<DeviceTextRenderer>(), text, style, touchable);
}

Ref<PickerList> GUIUtil::createGUIPickerList(ListCollection* dataProvider, const StyleTokens& style,
                                             const std::string& itemRendererStyle, const ButtonFactory& buttonFactory,
                                             const ItemRendererFactory& itemRendererFactory,
                                             const TriggerFunc& changeHandler) {
    auto picker = make<PickerList>();
    picker->setDataProvider(dataProvider);
    // Cleared after the data is set and before the change listener is added, so that this step is
    // not taken for a pick by `changeHandler`.
    picker->setSelectedIndex(-1);
    picker->buttonFactory = buttonFactory;
    picker->listProperties.itemRendererFactory = itemRendererFactory;
    picker->listProperties.customItemRendererStyleName = itemRendererStyle;
    applyPropertyGUI(picker, {}, Event::CHANGE, changeHandler);
    setStyles(picker, style);
    return picker;
}

void GUIUtil::defaultPickerListChangeHandler(Event& event) {
    auto* picker = as<PickerList>(event.currentTarget);
    const auto* item = picker ? as<ListItem>(picker->selectedItem()) : nullptr;
    // With nothing selected, or an item without a texture, the button keeps the picture it has.
    if (!item || !item->texture) {
        return;
    }
    // The button exists only from the picker's first draw on.
    picker->validate();
    // From the second pick on there is usually an image to reuse, so only its texture is
    // exchanged. An icon of another type is replaced by a new image.
    if (auto* icon = as<Image>(picker->button()->defaultIcon())) {
        icon->setTexture(item->texture);
    } else {
        // The scaling is read from the picker's own style tokens, so `IS_SCALED` must be among
        // them before the first pick for the picture to be scaled.
        const bool isScaled = picker->styleNameList().contains(DefaultTheme::IS_SCALED);
        picker->button()->setDefaultIcon(createImage(item->texture, isScaled));
    }
}

ItemRendererFactory GUIUtil::defaultItemRendererFactory(bool hasLabel, bool hasIcon) {
    // The flags are captured by value, so the factory can be kept after this call. Each run makes
    // a new renderer, as list rows cannot share one.
    return [hasLabel, hasIcon] {
        auto renderer = make<DefaultListItemRenderer>();
        renderer->itemHasLabel = hasLabel;
        renderer->itemHasIcon = hasIcon;
        return renderer;
    };
}

} // namespace vantor
