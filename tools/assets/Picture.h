#pragma once

#include "Bitmap.h"

#include <string>

namespace assets {

/// One named entry of the atlas.
struct Picture {
    std::string name;
    Bitmap bitmap;
    double scale = 1;     ///< Pixels per unit of the size that the game sees.
    bool trimmed = false; ///< Whether the atlas may leave out the clear margin.
};

} // namespace assets
