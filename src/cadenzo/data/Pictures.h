#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Image.h"
#include "vantor/display/theme/AtlasPicture.h"

namespace cadenzo {

/// An untouchable image of a picture of the atlas, at `scale`.
Ref<Image> createIcon(std::string_view name, double scale);
/// An untouchable patch of colour for the caller to size. Unlike a quad, it is drawn together with the atlas's
/// pictures.
Ref<Image> createPatch(std::uint32_t color, double alpha = 1);

} // namespace cadenzo
