#pragma once

#include "platform/display/Image.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextView.h"
#include "platform/ui/Control.h"

#include <variant>

namespace platform {

/// The format of a control's text, in either form or not given. A renderer of the other kind makes the best of it.
using LabelFormat = std::variant<std::monostate, BitmapFontTextFormat, ElementFormat>;

struct LabelFormats {
    LabelFormat normal;
    /// Not given: the normal one.
    LabelFormat disabled = {};

    bool isGiven() const { return !std::holds_alternative<std::monostate>(normal); }
    const LabelFormat& current(bool isEnabled) const;

    bool operator==(const LabelFormats&) const = default;
};

class TextRenderer;
using TextRendererFactory = std::function<Ref<TextRenderer>()>;

/// A control that is nothing but a text, drawn from its top and aligned within its width.
class TextRenderer : public Control {
public:
    /// Makes the renderers of all controls that have no factory of their own.
    static inline TextRendererFactory defaultFactory;
    /// The face in which a text of a bitmap format is drawn when its bitmap font cannot serve.
    static inline FontDescription fallbackFont;

    /// From `factory`, or else from `defaultFactory`, or else a device-text renderer.
    static Ref<TextRenderer> create(const TextRendererFactory& factory = {});

    const std::string& text() const { return _text; }
    void setText(std::string value) { change(_text, std::move(value)); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value) { change(_wordWrap, value); }
    /// Whether a line that is too wide, and not wrapped, ends in an ellipsis. On by default.
    bool truncateToFit() const { return _truncateToFit; }
    void setTruncateToFit(bool value) { change(_truncateToFit, value); }

    const LabelFormats& formats() const { return _formats; }
    void setFormats(const LabelFormats& value) { change(_formats, value); }
    /// For an element format, which has no alignment of its own: "left", "center" or "right".
    const std::string& textAlign() const { return _textAlign; }
    void setTextAlign(std::string value) { change(_textAlign, std::move(value)); }

    /// The size of the text itself, within the explicit or the maximum width. Validates first.
    Size measureText();
    /// What draws the text, as of the last draw.
    TextView* textView() const { return _view; }

protected:
    void onCreated() override;
    void commit() override;
    Size measure() override;
    void layout() override;

    virtual bool prefersBitmapFont() const = 0;

private:
    template <class View>
    View* useView();

    std::string _text;
    bool _wordWrap = false;
    bool _truncateToFit = true;
    LabelFormats _formats;
    std::string _textAlign = "left";
    Ref<TextView> _view;
    Size _textSize;
};

/// Draws with a bitmap font, and with device text whenever the font lacks one of the text's characters.
class BitmapFontTextRenderer : public TextRenderer {
public:
    static inline StyleProvider globalStyleProvider;

    /// Glyphs are baked finer than they are shown, so both values draw them filtered.
    Smoothing smoothing = Smoothing::Bilinear;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    bool prefersBitmapFont() const override { return true; }
};

/// Draws with the device's text engine, in any script.
class DeviceTextRenderer : public TextRenderer {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    bool prefersBitmapFont() const override { return false; }
};

/// The nearest device-text format; `align` serves unless the format has an alignment of its own.
TextFormat toTextFormat(const LabelFormat& format, const std::string& align = "left");

} // namespace platform
