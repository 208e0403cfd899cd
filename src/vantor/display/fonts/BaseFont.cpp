/*
 * Stores a font's key, description and optional bitmap face, and refuses access to a missing face.
 */
#include "vantor/display/fonts/BaseFont.h"

#include "platform/text/BitmapFont.h"

namespace vantor {

// A given description is taken whole, and fontName is then ignored.
BaseFont::BaseFont(std::string key, const std::string& fontName, BitmapFont* font,
                   const std::optional<FontDescription>& fontDescription)
    : _key(std::move(key)), _bitmapFont(font),
      _fontDescription(fontDescription.value_or(FontDescription{.fontName = fontName, .fontLookup = "embeddedCFF"})) {}

BitmapFont* BaseFont::bitmapFont() const {
    if (!_bitmapFont) {
        throw Error();
    }
    return _bitmapFont;
}

} // namespace vantor
