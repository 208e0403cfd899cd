/*
 * Lays a native browser over the control's area and relays its events. Each frame the control's
 * bounds are turned into screen coordinates and handed to the browser as its view port; an empty
 * rectangle stands for hidden. Without platform support `_native` stays null, and the public
 * methods then do nothing or return empty or false.
 */
#include "platform/ui/WebView.h"

#include "platform/display/Engine.h"

namespace platform {

void WebView::onCreated() {
    Control::onCreated();
    if (!isSupported()) {
        return;
    }
    _native = NativeWebView::factory();
    for (const char* type :
         {NativeWebView::LOCATION_CHANGING, NativeWebView::LOCATION_CHANGE, Event::COMPLETE, Event::ERROR}) {
        _native->addEventListener(type, this, [this](Event& event) {
            // Listeners of the control get an event of their own, so a cancelled one has to be
            // carried back for the browser to learn of it.
            Event passedOn(event.type, false, event.data);
            dispatchEvent(passedOn);
            if (passedOn.isDefaultPrevented()) {
                event.preventDefault();
            }
        });
    }
    addEventListener(Event::ENTER_FRAME, this, &WebView::followPlace);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _native->setViewPort({}); });
}

void WebView::followPlace() {
    bool isShown = true;
    // An object's own flag says nothing of its parents, so one hidden ancestor is enough to hide
    // the browser.
    for (const DisplayObject* object = this; object; object = object->parent()) {
        isShown = isShown && object->visible();
    }
    _native->setViewPort(isShown ? Engine::current()->stageToScreen().apply(getBounds(stage())) : Rectangle{});
}

void WebView::dispose() {
    if (_native) {
        _native->setViewPort({});
        // The member is emptied first, so a second `dispose` skips this block.
        std::exchange(_native, nullptr)->removeEventListeners({}, this);
    }
    Control::dispose();
}

void WebView::loadURL(const std::string& url) {
    if (_native) {
        _native->loadURL(url);
    }
}

std::string WebView::location() const {
    return _native ? _native->location() : "";
}

bool WebView::isHistoryBackEnabled() const {
    return _native && _native->isHistoryBackEnabled();
}

bool WebView::isHistoryForwardEnabled() const {
    return _native && _native->isHistoryForwardEnabled();
}

void WebView::historyBack() {
    if (isHistoryBackEnabled()) {
        _native->historyBack();
    }
}

void WebView::historyForward() {
    if (isHistoryForwardEnabled()) {
        _native->historyForward();
    }
}

} // namespace platform
