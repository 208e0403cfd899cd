#pragma once

#include "platform/text/BitmapFont.h"
#include "platform/text/TextView.h"

#include <vector>

namespace platform {

/// Text drawn from a bitmap font's glyphs, in the same draw call as the rest of their atlas. Characters that the font
/// lacks are left out: ask `BitmapFont::canShow` first.
class BitmapText : public TextView {
public:
    const BitmapFontTextFormat& format() const { return _format; }
    void setFormat(const BitmapFontTextFormat& format) { change(_format, format); }

    void render(Painter& painter) override;

private:
    struct PlacedGlyph {
        const Texture* texture;
        Rectangle area;
    };

    Metrics layOut() const override;

    BitmapFontTextFormat _format;
    mutable std::vector<PlacedGlyph> _glyphs;
};

} // namespace platform
