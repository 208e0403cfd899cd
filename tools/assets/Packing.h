#pragma once

#include "Bitmap.h"

#include <vector>

namespace assets {

/// Moves the boxes so that none overlaps another on a page of this size, and returns the height that they use.
int packBoxes(std::vector<Box>& boxes, int pageWidth, int pageHeight);

} // namespace assets
