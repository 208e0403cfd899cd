#pragma once

#include "platform/text/TextView.h"

#include <memory>

namespace platform {

/// Text in any script, shaped with the bundled and the system's fonts and drawn at the window's real pixels.
class DeviceText : public TextView {
public:
    DeviceText();
    ~DeviceText() override;

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format) { change(_format, format); }
    /// Reads the text as HTML: p, br, li, b, i, u, a, font with size and color, and textformat with indent.
    void setIsHtml(bool isHtml) { change(_isHtml, isHtml); }

    /// For editing plain text; positions are byte offsets into it. The caret is a line of no width.
    Rectangle caretAt(std::size_t position) const;
    std::size_t positionAt(Point point) const;
    /// The address of the link at a point, or the empty text.
    std::string linkAt(Point point) const;
    /// How many characters no font has a glyph for.
    int missingGlyphCount() const;

    void render(Painter& painter) override;

private:
    struct Layout;

    Metrics layOut() const override;
    void placeLines(double width) const;

    TextFormat _format;
    bool _isHtml = false;
    std::unique_ptr<Layout> _layout;
};

} // namespace platform
