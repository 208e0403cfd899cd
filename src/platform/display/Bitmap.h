#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <span>

namespace platform {

/// Pixels in memory, row by row: red, green, blue and straight alpha, a byte each.
struct Bitmap {
    /// No picture that is read may be wider or higher than this.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t argb = 0);

    /// Reads a PNG, JPEG, GIF or BMP. Damaged and oversized pictures are an `IOError`.
    static Bitmap decode(std::span<const std::uint8_t> bytes);
    static Bitmap load(const std::filesystem::path& file);

    bool isEmpty() const { return pixels.empty(); }
    /// As 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    Bitmap resized(int newWidth, int newHeight) const;

    Bytes encodePng() const;
    /// `quality` runs from 1 to 100.
    Bytes encodeJpeg(int quality) const;

    int width = 0;
    int height = 0;
    Bytes pixels;
};

} // namespace platform
