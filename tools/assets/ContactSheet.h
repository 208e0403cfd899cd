#pragma once

#include "Picture.h"

#include <vector>

namespace assets {

/// Lays the pictures out in rows, each at its stored size above its name, for a person to look over.
Bitmap drawContactSheet(const std::vector<Picture>& pictures);

} // namespace assets
