#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

/// Named pictures that share one page, so that they are drawn together.
class TextureAtlas : public Object {
public:
    /// `xml` is a `TextureAtlas` document of `SubTexture` elements, measured in pixels.
    TextureAtlas(Texture* texture, std::string_view xml);
    /// Reads the document and the picture that it names.
    static Ref<TextureAtlas> load(const std::filesystem::path& xmlFile);

    /// Null when there is no picture of that name.
    Texture* getTexture(std::string_view name) const;
    /// Sorted by name.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
    Texture* texture() const { return _texture; }

private:
    Ref<Texture> _texture;
    std::map<std::string, Ref<Texture>, std::less<>> _pictures;
};

/// Atlases under names, and their pictures looked up across all of them.
class AssetManager : public Object {
public:
    void addTextureAtlas(const std::string& name, TextureAtlas* atlas) { _atlases[name] = atlas; }
    TextureAtlas* getTextureAtlas(std::string_view name) const;
    Texture* getTexture(std::string_view name) const;

private:
    std::map<std::string, Ref<TextureAtlas>, std::less<>> _atlases;
};

} // namespace platform
