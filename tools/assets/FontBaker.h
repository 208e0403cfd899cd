#pragma once

#include "Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assets {

struct FontRecipe {
    std::string name;
    int size = 0;                             ///< Pixels to the em.
    std::vector<std::filesystem::path> faces; ///< A character comes from the first face that has it.
};

/// Draws Latin-1 and the interface's symbols in white, writes `<name>.xml` into the folder and returns the glyph sheet.
Picture bakeFont(const FontRecipe& recipe, const std::filesystem::path& folder);

} // namespace assets
