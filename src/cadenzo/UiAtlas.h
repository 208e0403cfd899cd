#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/TextureAtlas.h"

namespace cadenzo {

/// Every picture of the game. It is loaded at the first call, and put on the graphics device if that is open.
TextureAtlas* UI_ATLAS();

} // namespace cadenzo
