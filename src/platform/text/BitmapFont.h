#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <unordered_map>

namespace platform {

/// Glyphs cut from a texture, with their metrics at the size at which they were baked.
class BitmapFont : public Object {
public:
    struct Glyph {
        Ref<Texture> texture;
        Point offset;
        double advance = 0;
    };

    /// `xml` is a `font` descriptor whose measures are the texture's units.
    BitmapFont(const Texture* texture, std::string_view xml);
    static Ref<BitmapFont> load(const Texture* texture, const std::filesystem::path& xmlFile);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    double baseline() const { return _baseline; }

    /// Null when the font lacks it.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    /// Whether it has a glyph for every character but line breaks.
    bool canShow(std::string_view text) const;

private:
    std::string _name;
    double _size = 1;
    double _lineHeight = 1;
    double _baseline = 1;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace platform
