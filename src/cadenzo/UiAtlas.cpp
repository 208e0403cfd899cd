/*
 * Keeps one atlas in a static built on the first call, while the upload is asked for on each call,
 * so an atlas loaded before the graphics opened reaches the device later.
 */
#include "cadenzo/UiAtlas.h"

#include "cadenzo/Test.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"

namespace cadenzo {

TextureAtlas* UI_ATLAS() {
    static const Ref<TextureAtlas> atlas = [] {
        const auto image = Texture::fromFile(assetPath(Test::ATLAS_IMAGE));
        image->page()->hasMipMaps = true;
        return make<TextureAtlas>(image, readFile(assetPath(Test::ATLAS_XML)));
    }();
    if (Graphics::isOpen()) {
        Graphics::current().upload(*atlas->texture()->page());
    }
    return atlas;
}

} // namespace cadenzo
