/*
 * Wraps one image factory for two uses: a named atlas picture at a given scale, and the "pure"
 * picture in a given colour and opacity.
 */
#include "cadenzo/data/Pictures.h"

#include "vantor/display/GUIUtil.h"

namespace cadenzo {

Ref<Image> createIcon(std::string_view name, double scale) {
    return GUIUtil::createImage(atlasPicture(name), true, 1, false, scale);
}

Ref<Image> createPatch(std::uint32_t color, double alpha) {
    return GUIUtil::createImage(atlasPicture("pure"), false, alpha, false, NaN, static_cast<int>(color));
}

} // namespace cadenzo
