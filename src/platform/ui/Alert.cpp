/*
 * Shows a message and an optional icon in a panel's view port, with the buttons in its footer.
 * `show` fills a new alert through the setters and then hands it to `PopUpManager`. A trigger from
 * the button group leads to `close`, which takes the alert down for good.
 */
#include "platform/ui/Alert.h"

#include <algorithm>

namespace platform {

Ref<Alert> Alert::show(std::string message, std::string title, ButtonList buttons, DisplayObject* icon, bool isModal,
                       bool isCentered, const Factory& customAlertFactory,
                       const DisplayObjectFactory& customOverlayFactory) {
    Ref<Alert> alert = customAlertFactory ? customAlertFactory() : make<Alert>();
    // The setters use the parts made in `onCreated`, so that must have run before a custom factory
    // returns its alert.
    alert->setMessage(std::move(message));
    alert->setTitle(std::move(title));
    alert->setButtons(std::move(buttons));
    alert->setIcon(icon);
    PopUpManager::addPopUp(alert, isModal, isCentered, customOverlayFactory);
    return alert;
}

void Alert::onCreated() {
    Panel::onCreated();
    _message = TextRenderer::create();
    _message->styleNameList().add(MESSAGE_STYLE_NAME);
    viewPort()->addChild(_message);
    _buttonGroup = make<ButtonGroup>();
    _buttonGroup->styleNameList().add(BUTTON_GROUP_STYLE_NAME);
    _buttonGroup->addEventListener(Event::TRIGGERED, this, &Alert::close);
}

void Alert::close() {
    // Dispatched first, while the alert is still on the stage and not yet disposed, so that
    // listeners can still read it.
    dispatchEventWith(Event::CLOSE);
    PopUpManager::removePopUp(this);
    removeFromParent();
    dispose();
}

void Alert::setMessage(std::string value) {
    _message->setText(std::move(value));
    invalidate();
}

void Alert::setIcon(DisplayObject* icon) {
    if (_icon) {
        viewPort()->removeChild(_icon);
    }
    if (icon) {
        viewPort()->addChild(icon);
    }
    change(_icon, Ref<DisplayObject>(icon));
}

void Alert::setButtons(ButtonList buttons) {
    // Has to come before the next line, which moves the list away. Without buttons the panel gets
    // no footer.
    setFooter(buttons.empty() ? nullptr : _buttonGroup.get());
    _buttonGroup->setDataProvider(std::move(buttons));
}

Size Alert::arrangeViewPort(Size window) {
    const Size icon = validatedSize(_icon);
    // An icon 40 wide with a gap of 10 takes 50, so of 300 available the message may use 250.
    const double iconRoom = _icon ? icon.width + _gap : 0;
    _message->setMaxWidth(std::max(availableContentSize().width - iconRoom, 0.0));
    const Size text = validatedSize(_message);
    const Size content{iconRoom + text.width, std::max(icon.height, text.height)};
    // Less than one unit of overflow is let pass. A height of NaN makes the comparison false, so
    // it never turns clipping on.
    if (content.height - window.height >= 1) {
        // Whatever the theme asked for, a message that scrolls must not run through the title and the buttons.
        setClipContent(true);
    }

    // Centres icon and message as one block: content of 200 in a window of 300 starts at 50.
    // Content wider than the window starts at 0, so that its beginning stays in view.
    const double left = std::max(orElse(window.width, 0) - content.width, 0.0) / 2;
    if (_icon) {
        _icon->setPosition(left, (content.height - icon.height) / 2);
    }
    _message->setPosition(left + iconRoom, (content.height - text.height) / 2);
    return content;
}

} // namespace platform
