#include "platform/text/BitmapText.h"

#include "platform/core/Strings.h"
#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {

namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr double TOLERANCE = 0.01;

/// Measures and breaks lines in one format.
class Typesetter {
public:
    explicit Typesetter(const BitmapFontTextFormat& format)
        : scale(orElse(format.size, format.font->size()) / format.font->size()), _format(format) {}

    /// Calls `place` with each glyph and the pen's position, and answers the line's width.
    template <class Place>
    double walk(std::u32string_view line, Place place) const {
        double pen = 0;
        char32_t previous = 0;
        for (const char32_t character : line) {
            if (const BitmapFont::Glyph* glyph = _format.font->glyph(character)) {
                pen += _format.font->kerning(std::exchange(previous, character), character) * scale;
                place(*glyph, pen);
                pen += glyph->advance * scale + _format.letterSpacing;
            }
        }
        return pen;
    }

    double widthOf(std::u32string_view line) const {
        return walk(line, [](const BitmapFont::Glyph&, double) {});
    }

    /// Breaks at blanks, and inside a word only when it is wider than the room.
    void wrap(std::u32string_view paragraph, double room, std::vector<std::u32string>& lines) const {
        for (std::size_t fitting = fittingLength(paragraph, room); fitting < paragraph.size();
             fitting = fittingLength(paragraph, room)) {
            const std::size_t blank = paragraph.rfind(U' ', fitting);
            const std::size_t end =
                blank != std::u32string::npos && blank > 0 ? blank : std::max<std::size_t>(fitting, 1);
            lines.emplace_back(paragraph.substr(0, end));
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', end), paragraph.size()));
            if (paragraph.empty()) {
                return;
            }
        }
        lines.emplace_back(paragraph);
    }

    std::u32string truncate(const std::u32string& line, double room) const {
        const std::u32string ellipsis = U"...";
        return widthOf(line) <= room ? line : line.substr(0, fittingLength(line, room - widthOf(ellipsis))) + ellipsis;
    }

    const double scale;

private:
    std::size_t fittingLength(std::u32string_view line, double room) const {
        std::size_t fitting = 0;
        for (std::size_t tooLong = line.size() + 1; tooLong - fitting > 1;) {
            const std::size_t middle = (fitting + tooLong) / 2;
            (widthOf(line.substr(0, middle)) <= room ? fitting : tooLong) = middle;
        }
        return fitting;
    }

    const BitmapFontTextFormat& _format;
};

} // namespace

TextView::Metrics BitmapText::layOut() const {
    _glyphs.clear();
    if (!_format.font) {
        return {};
    }
    const Typesetter typesetter(_format);
    const double room = overflow() == Overflow::Spill ? Infinity : orElse(boxWidth(), Infinity) + TOLERANCE;
    std::vector<std::u32string> lines;
    for (const std::string& paragraph : paragraphs()) {
        if (overflow() == Overflow::Wrap) {
            typesetter.wrap(decodeUtf8(paragraph), room, lines);
        } else {
            lines.push_back(typesetter.truncate(decodeUtf8(paragraph), room));
        }
    }

    double widest = 0;
    for (const std::u32string& line : lines) {
        widest = std::max(widest, typesetter.widthOf(line));
    }
    const double scale = typesetter.scale;
    double top = 0;
    for (const std::u32string& line : lines) {
        const double left = (orElse(boxWidth(), widest) - typesetter.widthOf(line)) * alignedShare(_format.align);
        typesetter.walk(line, [&](const BitmapFont::Glyph& glyph, double pen) {
            if (glyph.texture) {
                _glyphs.push_back({glyph.texture,
                                   {left + pen + glyph.offset.x * scale, top + glyph.offset.y * scale,
                                    glyph.texture->width() * scale, glyph.texture->height() * scale}});
            }
        });
        top += _format.font->lineHeight() * scale + _format.leading;
    }
    return {{widest, top - _format.leading}, _format.font->baseline() * scale};
}

void BitmapText::render(Painter& painter) {
    ensureLayout();
    for (const auto& [texture, area] : _glyphs) {
        painter.drawTexture(*texture, area, _format.color);
    }
}

} // namespace platform
