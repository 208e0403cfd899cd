#pragma once

#include "platform/text/DeviceText.h"
#include "platform/ui/Scroller.h"

namespace platform {

/// A long text in a device font, plain or HTML, that wraps and scrolls. A tap on a link dispatches "triggered" with
/// its address.
class ScrollText : public Scroller {
public:
    static inline StyleProvider globalStyleProvider;

    const std::string& text() const { return _text; }
    void setText(std::string value) { change(_text, std::move(value)); }
    bool isHTML() const { return _isHTML; }
    void setIsHTML(bool value) { change(_isHTML, value); }
    const std::optional<TextFormat>& textFormat() const { return _textFormat; }
    void setTextFormat(const TextFormat& value) { change(_textFormat, std::optional(value)); }
    const std::optional<TextFormat>& disabledTextFormat() const { return _disabledTextFormat; }
    void setDisabledTextFormat(const TextFormat& value) { change(_disabledTextFormat, std::optional(value)); }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size arrangeViewPort(Size window) override;

private:
    void onTextTouch(TouchEvent& event);

    std::string _text;
    bool _isHTML = false;
    std::optional<TextFormat> _textFormat;
    std::optional<TextFormat> _disabledTextFormat;
    Ref<DeviceText> _view;
    TouchTracker _tap;
};

} // namespace platform
