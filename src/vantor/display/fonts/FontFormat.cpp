/*
 * Builds the element, text and, where the font allows, bitmap forms of one format up front, so
 * that later reads just return them.
 */
#include "vantor/display/fonts/FontFormat.h"

#include "platform/text/BitmapFont.h"
#include "vantor/display/locale/LocaleManager.h"

namespace vantor {

// The key and the bitmap form keep align as given, while the text form turns anything but left or
// right into center.
FontFormat::FontFormat(const BaseFont* font, double size, uint32_t color, const std::string& align)
    : _key(fmt::format("{}_{}_{}_{}", font->key(), numberToText(size), color, align)),
      _elementFormat{.fontDescription = font->fontDescription(), .fontSize = size, .color = color},
      _textFormat{.font = font->fontDescription().fontName,
                  .size = size,
                  .color = color,
                  .align = align == "left" || align == "right" ? align : "center"} {
    // The language is read once, here; formats built earlier keep their baselines after a switch.
    if (!LocaleManager::CurrentMangaer()->isDefaultLanguage()) {
        _elementFormat.alignmentBaseline = "ideographicBottom";
        _elementFormat.dominantBaseline = "descent";
    }
    if (font->hasBitmapFont()) {
        _bitmapFontTextFormat = {.font = font->bitmapFont(), .size = size, .color = color, .align = align};
    }
}

} // namespace vantor
