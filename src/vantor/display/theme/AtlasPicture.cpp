/*
 * Looks the name up in the current theme's atlas, so a theme must exist first.
 */
#include "vantor/display/theme/AtlasPicture.h"

#include "platform/display/TextureAtlas.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

Texture* atlasPicture(std::string_view name) {
    return DefaultTheme::CurrentTheme()->uiTextureAtlas()->getTexture(name);
}

} // namespace vantor
