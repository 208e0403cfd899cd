#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assets {

struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, with straight (not premultiplied) alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// The smallest box around everything visible, with one clear pixel on each side where there is room.
    Box visibleBox() const;
    Bitmap cropped(Box box) const;

    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void bleedColours();

    /// Copies `source` here and repeats its outermost pixels `extrusion` times beyond each of its edges.
    void paste(const Bitmap& source, int x, int y, int extrusion = 0);

    /// Draws `source` over this bitmap, which must be opaque.
    void blend(const Bitmap& source, int x, int y);

    void savePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace assets
