#include "cadenzo/data/Pictures.h"

#include "platform/display/TextureAtlas.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace cadenzo {

Texture* atlasPicture(std::string_view name) {
    return DefaultTheme::CurrentTheme()->uiTextureAtlas()->getTexture(name);
}

Ref<Image> createIcon(std::string_view name, double scale) {
    return GUIUtil::createImage(atlasPicture(name), true, 1, false, scale);
}

Ref<Image> createPatch(std::uint32_t color, double alpha) {
    return GUIUtil::createImage(atlasPicture("pure"), false, alpha, false, NaN, static_cast<int>(color));
}

} // namespace cadenzo
