/*
 * Sets text in a bitmap font and draws it as one textured rectangle per glyph. Layout cuts the
 * text into paragraphs, then truncates, wraps or keeps each one as the overflow mode says, and
 * finally aligns the lines and places their glyphs. One LineSetter does the measuring for both
 * breaking and placing, so the two agree on widths. Rendering only replays the placed glyphs,
 * which borrow their textures from the font.
 */
#include "platform/text/BitmapText.h"

#include "platform/core/Strings.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <array>
#include <memory_resource>

namespace platform {
namespace {

/// A box that was sized by measuring the text must hold it, whatever rounding came between.
constexpr double FIT_TOLERANCE = 0.01;

using Line = std::pmr::u32string;
using Lines = std::pmr::vector<Line>;

/// The text cut at its line breaks, of whichever kind.
Lines paragraphsOf(std::string_view text, std::pmr::memory_resource* memory) {
    // Starts with one empty paragraph, so even an empty text yields a line.
    Lines paragraphs(1, memory);
    char32_t previous = 0;
    const auto append = [&](char32_t character) {
        if (character != '\r' && character != '\n') {
            // CR LF counts as one break: the CR opens the new paragraph and the LF right after it
            // is skipped.
            paragraphs.back() += character;
        } else if (character == '\r' || previous != '\r') {
            paragraphs.emplace_back();
        }
        previous = character;
    };
    // ASCII bytes are already code points, so they skip the decoder.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        std::ranges::for_each(text, append);
    } else {
        std::ranges::for_each(decodeUtf8(text), append);
    }
    return paragraphs;
}

/// Measures and breaks lines in one format.
class LineSetter {
public:
    // A size of 24 in a font baked at 32 gives a scale of 0.75.
    explicit LineSetter(const BitmapFontTextFormat& format)
        : _font(*format.font), _scale(orElse(format.size, _font.size()) / _font.size()),
          _letterSpacing(format.letterSpacing) {}

    double scale() const { return _scale; }

    /// How far the pen moves from the character at `index` to the next.
    double advance(std::u32string_view line, std::size_t index) const {
        const BitmapFont::Glyph* glyph = _font.glyph(line[index]);
        const double kerning = index + 1 < line.size() ? _font.kerning(line[index], line[index + 1]) : 0;
        // Letter spacing is added after scaling, so it is in the text's units, not the font's. A
        // character without a glyph takes no room, just as layOut places nothing for it.
        return glyph ? (glyph->advance + kerning) * _scale + _letterSpacing : 0;
    }

    double width(std::u32string_view line) const {
        double total = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            total += advance(line, i);
        }
        return total;
    }

    void truncate(Line& line, double limit) const {
        // With letters 10 wide, dots 4 wide and a limit of 45, "abcdef" does not fit; 33 remain
        // beside the dots, so the line becomes "abc...".
        if (fittingCount(line, limit) < line.size()) {
            line.resize(fittingCount(line, limit - width(U"...")));
            line += U"...";
        }
    }

    /// Breaks at spaces, and within a word only when that is wider than the box.
    void wrap(std::u32string_view rest, double limit, Lines& lines) const {
        do {
            // Takes at least one character, or a box narrower than a glyph would never let the
            // loop end.
            std::size_t count = std::max<std::size_t>(1, fittingCount(rest, limit));
            // The search includes the character just past the fitting ones: with room for two, "ab
            // cd" breaks at the space at index 2 and stays whole words. A space at index 0 is no
            // use, as it would give an empty line.
            if (const auto space = rest.rfind(' ', count); count < rest.size() && space != rest.npos && space > 0) {
                count = space;
            }
            lines.emplace_back(rest.substr(0, count));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', count), rest.size()));
        } while (!rest.empty());
    }

private:
    std::size_t fittingCount(std::u32string_view line, double limit) const {
        std::size_t count = 0;
        for (double pen = 0; count < line.size(); pen += advance(line, count++)) {
            // The candidate is measured alone, without kerning towards a next character, because
            // it would be the last on its line.
            if (pen + advance(line.substr(count, 1), 0) > limit + FIT_TOLERANCE) {
                break;
            }
        }
        return count;
    }

    const BitmapFont& _font;
    double _scale;
    double _letterSpacing;
};

} // namespace

TextView::Metrics BitmapText::layOut() const {
    // Clearing keeps the vector's capacity, so setting a text of similar length again needs no new
    // memory.
    _glyphs.clear();
    if (!_format.font) {
        return {};
    }
    const LineSetter setter(_format);
    const double limit = orElse(boxWidth(), Infinity);
    // A short text is set on the stack: a play's numbers change in its steps, which must not allocate.
    std::array<std::byte, 1024> room;
    // Must be declared before the lines that live in it, so that it outlives them. Once the buffer
    // is full it takes memory from the heap.
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    Lines lines(&memory);
    for (Line& paragraph : paragraphsOf(text(), &memory)) {
        if (overflow() == Overflow::Truncate) {
            setter.truncate(paragraph, limit);
        }
        if (overflow() == Overflow::Wrap) {
            setter.wrap(paragraph, limit, lines);
        } else {
            lines.push_back(std::move(paragraph));
        }
    }

    double widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, setter.width(line));
    }
    const double alignment = alignedShare(_format.align);
    const double scale = setter.scale();
    Point pen;
    for (const Line& line : lines) {
        // The spare width is shared out before the line: a line of 60 in a box of 100 starts at 20
        // when the share is 0.5.
        pen.x = (orElse(boxWidth(), widest) - setter.width(line)) * alignment;
        for (std::size_t i = 0; i < line.size(); pen.x += setter.advance(line, i++)) {
            if (const BitmapFont::Glyph* glyph = _format.font->glyph(line[i])) {
                const Point corner = pen + glyph->offset * scale;
                const Texture* picture = glyph->texture;
                _glyphs.push_back({picture, {corner.x, corner.y, picture->width() * scale, picture->height() * scale}});
            }
        }
        pen.y += _format.font->lineHeight() * scale + _format.leading;
    }
    // The loop adds leading after the last line too, so it is taken off again: two lines of 20
    // with a leading of 4 are 44 high.
    return {{widest, pen.y - _format.leading}, _format.font->baseline() * scale};
}

void BitmapText::render(Painter& painter) {
    ensureLayout();
    for (const PlacedGlyph& glyph : _glyphs) {
        painter.drawTexture(*glyph.texture, glyph.area, _format.color);
    }
}

} // namespace platform
