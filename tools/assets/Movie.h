#pragma once

#include <filesystem>

namespace assets {

/// Draws an animated SVG frame by frame, and writes `<name>.xml` and `<name>/001.png`, ... into the folder.
///
/// The root gives `data-frames`, `data-frame-rate` and `data-scale`. `<animate>` and `<animateTransform>` run once
/// over the whole movie, linearly through their `values` at their `keyTimes`. An element with `data-percent` gets
/// the movie's progress as its text.
void writeMovie(const std::filesystem::path& source, const std::filesystem::path& folder);

} // namespace assets
