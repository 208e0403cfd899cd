/*
 * Reads a bitmap font's XML descriptor into two lookup tables, one of glyphs by character and one
 * of kerning by character pair. The constructor does the whole parse and cuts each glyph's picture
 * out of the given texture; the lookups afterwards only read the tables.
 */
#include "platform/text/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {
namespace {

double number(pugi::xml_node node, const char* name) {
    return textToNumber(node.attribute(name).value());
}

} // namespace

BitmapFont::BitmapFont(const Texture* texture, std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node font = document.child("font");
    _name = font.child("info").attribute("face").value();
    _size = number(font.child("info"), "size");
    _lineHeight = number(font.child("common"), "lineHeight");
    _baseline = number(font.child("common"), "base");
    // Written as a negation so that a NaN size is refused along with zero and negative ones: text
    // layout divides by this size.
    if (!texture || !(_size > 0)) {
        throw ArgumentError("A bitmap font needs a texture and a descriptor.");
    }
    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const Rectangle area{number(node, "x"), number(node, "y"), number(node, "width"), number(node, "height")};
        _glyphs[node.attribute("id").as_uint()] = {
            texture->cut(area), {number(node, "xoffset"), number(node, "yoffset")}, number(node, "xadvance")};
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
        // The key is an ordered pair, so an amount for A before V says nothing about V before A.
        _kernings[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] = number(node, "amount");
    }
}

Ref<BitmapFont> BitmapFont::load(const Texture* texture, const std::filesystem::path& xmlFile) {
    return make<BitmapFont>(texture, readFile(xmlFile));
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

// A pair without an entry needs no adjustment, hence 0.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

bool BitmapFont::canShow(std::string_view text) const {
    // Line breaks pass without a glyph because layout consumes them and never draws them. An empty
    // text passes too.
    return std::ranges::all_of(decodeUtf8(text), [this](char32_t character) {
        return character == '\n' || character == '\r' || glyph(character);
    });
}

} // namespace platform
