/*
 * Turns an XML table into named textures on one page and finds them by name or prefix. Loading
 * reads the table for the picture's file name, opens that picture, then lets the constructor read
 * the table again for the pieces. The maps are sorted, which prefix searches and the order of
 * results rely on.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

#include <pugixml.hpp>

namespace platform {
namespace {

pugi::xml_document parseAtlas(std::string_view xml) {
    pugi::xml_document document;
    // XML that parses but lacks the expected element is refused as well, so callers can use the
    // document element unchecked.
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("TextureAtlas")) {
        throw IOError("The atlas table is damaged.");
    }
    return document;
}

Ref<Texture> readPicture(pugi::xml_node node, const Texture& whole) {
    // A piece may have its own scale, which then replaces the texture's. The table is in pixels,
    // so 64 at scale 2 becomes 32 units.
    const double scale = node.attribute("scale") ? textToNumber(node.attribute("scale").value()) : whole.scale();
    const auto units = [&](const char* name) { return textToNumber(node.attribute(name).value()) / scale; };
    std::optional<Rectangle> frame;
    // Without this attribute the frame stays unset, and the texture takes its region's size as its
    // frame.
    if (node.attribute("frameWidth")) {
        frame = Rectangle{units("frameX"), units("frameY"), units("frameWidth"), units("frameHeight")};
    }
    return make<Texture>(whole.page(), scale, Rectangle{units("x"), units("y"), units("width"), units("height")},
                         frame);
}

} // namespace

TextureAtlas::TextureAtlas(Texture* texture, std::string_view xml) : _texture(texture) {
    const pugi::xml_document document = parseAtlas(xml);
    for (const pugi::xml_node node : document.document_element().children("SubTexture")) {
        // If a name comes twice, the later element wins.
        _pictures[node.attribute("name").value()] = readPicture(node, *texture);
    }
}

Ref<TextureAtlas> TextureAtlas::load(const std::filesystem::path& xmlFile) {
    const std::string xml = readFile(xmlFile);
    const std::filesystem::path image = parseAtlas(xml).document_element().attribute("imagePath").value();
    // Only the file name counts, and it is sought beside the table: "art/a.png" named in
    // "data/a.xml" leads to "data/a.png".
    const auto texture = Texture::fromFile(xmlFile.parent_path() / image.filename());
    // Set before the texture is handed out, so it is in place when the page is first drawn.
    texture->page()->hasMipMaps = true;
    return make<TextureAtlas>(texture, xml);
}

Texture* TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _pictures.find(name);
    return found == _pictures.end() ? nullptr : found->second.get();
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names with the same prefix are neighbours in the sorted map, so the walk stops at the first
    // that differs. An empty prefix yields every name.
    for (auto at = _pictures.lower_bound(prefix); at != _pictures.end() && at->first.starts_with(prefix); ++at) {
        names.push_back(at->first);
    }
    return names;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> textures;
    for (const std::string& name : getNames(prefix)) {
        textures.emplace_back(getTexture(name));
    }
    return textures;
}

TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second.get();
}

Texture* AssetManager::getTexture(std::string_view name) const {
    // Atlases are searched in the order of their names, so the first one wins if several hold the
    // picture.
    for (const auto& [atlasName, atlas] : _atlases) {
        if (Texture* texture = atlas->getTexture(name)) {
            return texture;
        }
    }
    return nullptr;
}

} // namespace platform
