#include "platform/text/BitmapFont.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {

BitmapFont::BitmapFont(const Texture* texture, std::string_view xml) {
    pugi::xml_document document;
    if (!texture || !document.load_buffer(xml.data(), xml.size()) || !document.child("font")) {
        throw ArgumentError("A bitmap font needs a texture and a font descriptor.");
    }
    const auto number = [](pugi::xml_node node, const char* name) { return node.attribute(name).as_int() * 1.0; };
    const pugi::xml_node font = document.child("font");
    _name = font.child("info").attribute("face").as_string();
    _size = std::max(std::abs(number(font.child("info"), "size")), 1.0);
    _lineHeight = number(font.child("common"), "lineHeight");
    _baseline = number(font.child("common"), "base");

    for (const pugi::xml_node node : font.child("chars").children("char")) {
        const Rectangle area{number(node, "x"), number(node, "y"), number(node, "width"), number(node, "height")};
        _glyphs[node.attribute("id").as_uint()] = {area.isEmpty() ? nullptr : texture->cut(area),
                                                   {number(node, "xoffset"), number(node, "yoffset")},
                                                   number(node, "xadvance")};
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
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

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

bool BitmapFont::canShow(std::string_view text) const {
    return std::ranges::all_of(decodeUtf8(text), [this](char32_t character) {
        return character == U'\n' || character == U'\r' || glyph(character);
    });
}

} // namespace platform
