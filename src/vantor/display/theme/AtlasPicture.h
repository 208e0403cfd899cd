#pragma once

#include "platform/display/Texture.h"
#include "vantor/Prelude.h"

namespace vantor {

/// A picture of the theme's atlas, by its name there; null when it has none of that name.
Texture* atlasPicture(std::string_view name);

} // namespace vantor
