/*
 * Translates alignment names into numbers and block formats into device text formats.
 */
#include "platform/text/TextFormat.h"

namespace platform {

// Any other name counts as left. With 40 free, "center" puts 20 before the text.
double alignedShare(std::string_view textAlign) {
    return textAlign == "center" ? 0.5 : textAlign == "right" ? 1 : 0;
}

TextFormat ElementFormat::toTextFormat(const std::string& align) const {
    return {.font = fontDescription.fontName,
            .size = fontSize,
            .color = color,
            .bold = fontDescription.fontWeight == "bold",
            .italic = fontDescription.fontPosture == "italic",
            .align = align};
}

} // namespace platform
