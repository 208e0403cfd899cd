#include "cadenzo/UiAtlas.h"

#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"

namespace cadenzo {

TextureAtlas* UI_ATLAS() {
    static const Ref<TextureAtlas> atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
    if (Graphics::isOpen()) {
        Graphics::current().upload(*atlas->texture()->page());
    }
    return atlas;
}

} // namespace cadenzo
