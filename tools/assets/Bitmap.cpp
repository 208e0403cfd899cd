/*
 * Holds the pixel work shared by the asset tools: finding the visible part, cropping, colouring
 * clear pixels, copying, blending and saving as PNG. Pixels lie row by row in one vector, and
 * coordinates are not checked against the size, so callers must keep boxes and targets inside the
 * bitmap. Only the search for visible pixels and the bleeding clamp to the edges themselves.
 */
#include "Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace assets {

namespace {

/// As far as the smallest mipmap reaches for its texels.
constexpr int BLEED_DISTANCE = 4;

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

Box Bitmap::visibleBox() const {
    // The box starts inside out, so the first visible pixel sets all four sides, and a right side
    // still at -1 means nothing was visible.
    int left = _width;
    int top = _height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        // A fully clear picture still keeps one pixel, so that it has a size to crop and pack.
        return {0, 0, 1, 1};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The right and bottom sides are inclusive, so 2 adds the clear pixel and makes them
    // exclusive. Visible columns 5 to 9 of 20 give left 4 and width 11 - 4 = 7.
    return {left, top, std::min(right + 2, _width) - left, std::min(bottom + 2, _height) - top};
}

Bitmap Bitmap::cropped(Box box) const {
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&at(box.x, box.y + y), box.width, &result.at(0, y));
    }
    return result;
}

void Bitmap::bleedColours() {
    std::vector<bool> coloured(_pixels.size());
    std::vector<std::pair<int, int>> front;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha > 0) {
                coloured[y * _width + x] = true;
                front.emplace_back(x, y);
            }
        }
    }
    // Each step grows the coloured area by one ring of pixels, diagonals included.
    for (int step = 0; step < BLEED_DISTANCE; ++step) {
        // Taking the front out leaves an empty one to collect the next ring, so adding to it
        // cannot disturb the list being walked.
        for (const auto& [fromX, fromY] : std::exchange(front, {})) {
            for (int y = std::max(fromY - 1, 0); y < std::min(fromY + 2, _height); ++y) {
                for (int x = std::max(fromX - 1, 0); x < std::min(fromX + 2, _width); ++x) {
                    if (!coloured[y * _width + x]) {
                        coloured[y * _width + x] = true;
                        at(x, y) = at(fromX, fromY);
                        // Only the colour spreads; the pixel has to stay invisible.
                        at(x, y).alpha = 0;
                        front.emplace_back(x, y);
                    }
                }
            }
        }
    }
}

void Bitmap::paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source._height + extrusion; ++row) {
        for (int column = -extrusion; column < source._width + extrusion; ++column) {
            // Clamping maps places beyond an edge to the nearest source pixel. The source must not
            // be empty, and the target needs room for the extrusion on each side.
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source._width - 1), std::clamp(row, 0, source._height - 1));
        }
    }
}

void Bitmap::blend(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source._height; ++row) {
        for (int column = 0; column < source._width; ++column) {
            const Pixel& over = source.at(column, row);
            Pixel& under = at(x + column, y + row);
            for (auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                // Colour 200 with alpha 128 over 100 gives (25600 + 12700) / 255 = 150. The alpha
                // below is left as it is, which is right only for an opaque page.
                under.*channel = (over.*channel * over.alpha + under.*channel * (255 - over.alpha)) / 255;
            }
        }
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // Trying all five filters on every row triples the time and saves little on flat artwork.
    constexpr int FILTER_UP = 2;
    // This is a global of the library, so it also holds for later PNG writes in the process.
    stbi_write_force_png_filter = FILTER_UP;
    // A bare file name has no parent path to create; making it absolute first supplies one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (stbi_write_png(file.c_str(), _width, _height, sizeof(Pixel), _pixels.data(), 0) == 0) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace assets
