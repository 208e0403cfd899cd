#pragma once

#include "Picture.h"

#include <filesystem>
#include <vector>

namespace assets {

/// Packs the pictures on one page and writes `atlas.png` and `atlas.xml` into the folder.
void writeAtlas(std::vector<Picture> pictures, const std::filesystem::path& folder);

} // namespace assets
