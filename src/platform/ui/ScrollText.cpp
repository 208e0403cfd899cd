/*
 * Shows wrapped device text in the scroller's view port and answers taps on its links. Commit
 * hands text and format to the view, then arrangeViewPort measures it so that the scroller knows
 * how far it can go.
 */
#include "platform/ui/ScrollText.h"

namespace platform {

void ScrollText::onCreated() {
    Scroller::onCreated();
    _view = make<DeviceText>();
    _view->setOverflow(Overflow::Wrap);
    _view->addEventListener(TouchEvent::TOUCH, this, &ScrollText::onTextTouch);
    viewPort()->addChild(_view);
}

void ScrollText::commit() {
    Scroller::commit();
    const auto& format = !isEnabled() && _disabledTextFormat ? _disabledTextFormat : _textFormat;
    _view->setFormat(format.value_or(TextFormat{}));
    _view->setIsHtml(_isHTML);
    _view->setText(_text);
}

Size ScrollText::arrangeViewPort(Size window) {
    // The width must be set before the size is read, because wrapping decides the height.
    _view->setBoxWidth(window.width);
    return {orElse(window.width, _view->textSize().width), _view->textSize().height};
}

void ScrollText::onTextTouch(TouchEvent& event) {
    const Touch* touch = _tap.track(event, _view);
    if (touch && touch->phase == TouchPhase::Ended && !touch->isCancelled) {
        if (const std::string address = _view->linkAt(touch->getLocation(_view)); !address.empty()) {
            dispatchEventWith(Event::TRIGGERED, false, address);
        }
    }
}

} // namespace platform
