#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {

class BitmapFont;

/// How the text engine finds a font. A name that is not one of the bundled fonts is asked of the system.
struct FontDescription {
    std::string fontName;
    /// "normal" or "bold".
    std::string fontWeight = "normal";
    /// "normal" or "italic".
    std::string fontPosture = "normal";
    std::string fontLookup = "device";
    std::string renderingMode = "cff";
    std::string cffHinting = "none";

    bool operator==(const FontDescription&) const = default;
};

/// The share of the free room that lies before a text aligned "left", "center" or "right".
double alignedShare(std::string_view textAlign);

/// A format for device text. Alignments are "left", "center" or "right" throughout.
struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    std::string align = "left";
    double leftMargin = 0;
    double rightMargin = 0;
    /// Extra space between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A format for a block of device text, whose alignment is the control's business.
struct ElementFormat {
    TextFormat toTextFormat(const std::string& align = "left") const;

    FontDescription fontDescription;
    double fontSize = 12;
    std::uint32_t color = 0x000000;
    /// Lines always have the height and baseline of the named font, whatever script they hold.
    std::string alignmentBaseline = "useDominantBaseline";
    std::string dominantBaseline = "roman";

    bool operator==(const ElementFormat&) const = default;
};

struct BitmapFontTextFormat {
    Ref<BitmapFont> font;
    /// Not given: the size at which the font was baked.
    double size = NaN;
    std::uint32_t color = 0xFFFFFF;
    std::string align = "left";
    double letterSpacing = 0;
    double leading = 0;

    bool operator==(const BitmapFontTextFormat&) const = default;
};

} // namespace platform
