/*
 * Turns font files into a glyph sheet and an XML description of it. Each character is taken from
 * the first face that has it, its ink box plus a margin becomes a cell, and the packed cells are
 * drawn and described in one pass. Glyphs and cells share an index, and the glyphs point into the
 * list of faces, which must therefore outlive them and stay in place.
 */
#include "FontBaker.h"

#include "Packing.h"
#include "Xml.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <deque>
#include <fstream>

namespace assets {

namespace {

constexpr std::u32string_view SYMBOLS = U"–—‘’“”•…€™♩♬";
constexpr int SHEET_WIDTH = 1024;
constexpr int SHEET_HEIGHT_LIMIT = 2048;

/// Clear pixels inside each glyph's box, so that its soft edge survives being drawn small.
constexpr int GLYPH_MARGIN = 3;

/// One font file at one size.
class Face {
public:
    // The font info keeps pointers into _bytes, so the data must live as long as the face. A
    // copied face would still point at the bytes of the first one.
    Face(const std::filesystem::path& file, int size) : _bytes(std::filesystem::file_size(file)) {
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(_bytes.data()), std::ssize(_bytes));
        if (stbtt_InitFont(&_info, _bytes.data(), stbtt_GetFontOffsetForIndex(_bytes.data(), 0)) == 0) {
            throw std::runtime_error(file.string() + " is no font");
        }
        // Scales by the em, not by the line height: at 2048 units to the em, size 32 gives 32 /
        // 2048 = 1/64 pixel per unit.
        _scale = stbtt_ScaleForMappingEmToPixels(&_info, static_cast<float>(size));
        stbtt_GetFontVMetrics(&_info, &_ascent, &_descent, nullptr);
    }

    int base() const { return pixels(_ascent); }
    // The descent is negative below the baseline, so subtracting it adds its depth.
    int lineHeight() const { return pixels(_ascent - _descent); }
    bool has(int code) const { return stbtt_FindGlyphIndex(&_info, code) != 0; }
    int kerning(int first, int second) const { return pixels(stbtt_GetCodepointKernAdvance(&_info, first, second)); }

    int advance(int code) const {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&_info, code, &advance, nullptr);
        return pixels(advance);
    }

    /// Relative to the pen on the baseline.
    Box ink(int code) const {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        // The y axis points down here, so ink above the baseline has a negative top.
        stbtt_GetCodepointBitmapBox(&_info, code, _scale, _scale, &left, &top, &right, &bottom);
        return {left, top, right - left, bottom - top};
    }

    void draw(int code, Bitmap& sheet, int x, int y) const {
        const Box box = ink(code);
        // A space has an empty box, which leaves this buffer empty and the loops below without a
        // turn.
        std::vector<unsigned char> coverage(static_cast<size_t>(box.width) * box.height);
        stbtt_MakeCodepointBitmap(&_info, coverage.data(), box.width, box.height, box.width, _scale, _scale, code);
        for (int row = 0; row < box.height; ++row) {
            for (int column = 0; column < box.width; ++column) {
                // Coverage goes into alpha and the colour stays white, so the edges are soft and
                // carry no dark tint.
                sheet.at(x + column, y + row) = {255, 255, 255, coverage[row * box.width + column]};
            }
        }
    }

private:
    // Each measure is rounded on its own, so a kerning of less than half a pixel becomes 0 and is
    // left out of the description.
    int pixels(int fontUnits) const { return static_cast<int>(std::lround(static_cast<float>(fontUnits) * _scale)); }

    std::vector<unsigned char> _bytes;
    stbtt_fontinfo _info{};
    float _scale = 1;
    int _ascent = 0;
    int _descent = 0;
};

struct Glyph {
    int code = 0;
    const Face* face = nullptr;
};

std::u32string repertoire() {
    std::u32string codes;
    for (char32_t code = 0x20; code <= 0xFF; ++code) {
        // Skips the control characters 0x7F to 0x9F, which leaves 95 + 96 = 191 codes before the
        // symbols.
        if (code < 0x7F || code >= 0xA0) {
            codes += code;
        }
    }
    return codes.append(SYMBOLS);
}

Glyph findGlyph(int code, const std::deque<Face>& faces) {
    for (const Face& face : faces) {
        if (face.has(code)) {
            return {code, &face};
        }
    }
    // A character missing from all faces stops the baking instead of leaving a gap.
    throw std::runtime_error("No face has character " + std::to_string(code));
}

void describeKerning(pugi::xml_node kernings, const std::vector<Glyph>& glyphs) {
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            // Order matters in a pair, so both directions are asked for. Glyph indices mean
            // something only within one font, so pairs across faces get no kerning.
            const int amount = first.face == second.face ? first.face->kerning(first.code, second.code) : 0;
            if (amount != 0) {
                appendElement(kernings, "kerning",
                              {{"first", first.code}, {"second", second.code}, {"amount", amount}});
            }
        }
    }
}

} // namespace

Picture bakeFont(const FontRecipe& recipe, const std::filesystem::path& folder) {
    // A deque does not move its elements when it grows at the end, so each face and the pointers
    // to it remain valid.
    std::deque<Face> faces;
    for (const std::filesystem::path& file : recipe.faces) {
        faces.emplace_back(file, recipe.size);
    }
    std::vector<Glyph> glyphs;
    std::vector<Box> cells;
    for (const char32_t code : repertoire()) {
        // This reference lasts only until the next glyph is added, since the vector may then move
        // its elements.
        const Glyph& glyph = glyphs.emplace_back(findGlyph(static_cast<int>(code), faces));
        const Box ink = glyph.face->ink(glyph.code);
        cells.push_back({.width = ink.width + 2 * GLYPH_MARGIN, .height = ink.height + 2 * GLYPH_MARGIN});
    }
    Bitmap sheet(SHEET_WIDTH, packBoxes(cells, SHEET_WIDTH, SHEET_HEIGHT_LIMIT));

    // At least one face exists by now, because the search above would have thrown otherwise.
    const Face& main = faces.front();
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    appendElement(font, "info", {{"size", recipe.size}}).prepend_attribute("face") = recipe.name.c_str();
    appendElement(font, "common", {{"lineHeight", main.lineHeight()}, {"base", main.base()}});
    const pugi::xml_node chars = font.append_child("chars");
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto [code, face] = glyphs[i];
        const Box ink = face->ink(code);
        face->draw(code, sheet, cells[i].x + GLYPH_MARGIN, cells[i].y + GLYPH_MARGIN);
        // Offsets run from the top of the line to the cell, margin included: base 30, ink top -22
        // and margin 3 give 30 - 22 - 3 = 5. The first face's base is used for all glyphs, so
        // fallback characters share its baseline.
        appendElement(chars, "char",
                      {{"id", code},
                       {"x", cells[i].x},
                       {"y", cells[i].y},
                       {"width", cells[i].width},
                       {"height", cells[i].height},
                       {"xoffset", ink.x - GLYPH_MARGIN},
                       {"yoffset", main.base() + ink.y - GLYPH_MARGIN},
                       {"xadvance", face->advance(code)}});
    }
    describeKerning(font.append_child("kernings"), glyphs);
    saveXml(document, folder / (recipe.name + ".xml"));
    return {.name = recipe.name, .bitmap = std::move(sheet)};
}

} // namespace assets
