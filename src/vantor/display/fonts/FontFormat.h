#pragma once

#include "vantor/display/fonts/BaseFont.h"

namespace vantor {

/// One font, size, colour and alignment, in the form that each kind of text control takes.
class FontFormat : public virtual Object {
public:
    FontFormat(const BaseFont* font, double size, uint32_t color, const std::string& align);

    /// Equal formats have equal keys.
    const std::string& key() const { return _key; }
    /// "left", "right" or "center".
    const std::string& textFormatAlign() const { return _textFormat.align; }

    const ElementFormat& elementFormat() const { return _elementFormat; }
    const TextFormat& textFormat() const { return _textFormat; }
    /// Nothing when the font has no bitmap font.
    const std::optional<BitmapFontTextFormat>& bitmapFontTextFormat() const { return _bitmapFontTextFormat; }

private:
    std::string _key;
    ElementFormat _elementFormat;
    TextFormat _textFormat;
    std::optional<BitmapFontTextFormat> _bitmapFontTextFormat;
};

} // namespace vantor
