#pragma once

#include "Picture.h"

#include <filesystem>
#include <vector>

namespace pugi {
class xml_node;
}

namespace assets {

/// Draws an `<svg>` element at `scale` pixels per unit. Its includes are looked for beside `source`.
Bitmap renderSvg(pugi::xml_node svg, double scale, const std::filesystem::path& source);

/// Draws every picture of a sheet: the `<svg data-name>` children of its root, which share the root's `<defs>`.
/// `data-prefix`, `data-scale` and `data-trim` are read from the picture, or else from the root.
std::vector<Picture> renderSheet(const std::filesystem::path& file);

} // namespace assets
