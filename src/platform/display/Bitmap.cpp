/*
 * Reads, changes and writes pictures through the stb libraries, with four bytes per pixel
 * throughout. `load` only fetches the bytes for `decode`, which checks the signature, then the
 * size in the header, and decodes last. Failures on the way in are thrown as `IOError`.
 */
#include "platform/display/Bitmap.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

constexpr int CHANNELS = 4;

// The writers of stb may hand over their output in several pieces, so each is added at the end.
void append(void* bytes, void* data, int size) {
    auto& out = *static_cast<Bytes*>(bytes);
    out.insert(out.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

/// The decoder knows more formats, but pictures come from song files and servers and should not reach them.
bool isKnownFormat(std::span<const std::uint8_t> bytes) {
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return start.starts_with("\x89PNG") || start.starts_with("\xFF\xD8") || start.starts_with("GIF8") ||
           start.starts_with("BM");
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t argb)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * CHANNELS) {
    // The vector starts out zeroed, which already is transparent black, so the loop is skipped for
    // 0.
    for (int y = 0; argb != 0 && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            setPixel(x, y, argb);
        }
    }
}

Bitmap Bitmap::decode(std::span<const std::uint8_t> bytes) {
    Bitmap bitmap;
    // stb takes the length as an int.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    if (!isKnownFormat(bytes) || !stbi_info_from_memory(bytes.data(), size, &bitmap.width, &bitmap.height, nullptr)) {
        throw IOError("Not a picture.");
    }
    // Checked before decoding, so an oversized picture never gets its pixels allocated. A BMP may
    // store a negative height for rows that run from the top down, and the magnitude of the
    // smallest int needs the wider type.
    if (bitmap.width > MAX_SIDE || std::abs(static_cast<long>(bitmap.height)) > MAX_SIDE) {
        throw IOError("The picture is too large.");
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), size, &bitmap.width, &bitmap.height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded || bitmap.width <= 0 || bitmap.height <= 0) {
        throw IOError("The picture is damaged.");
    }
    bitmap.pixels.assign(decoded.get(),
                         decoded.get() + static_cast<std::size_t>(bitmap.width) * bitmap.height * CHANNELS);
    return bitmap;
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const std::string content = readFile(file);
    return decode({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    // `x` has to stay below `width`: the index simply runs on into the next row, and `at` throws
    // only beyond the whole array.
    const std::uint8_t* rgba = &pixels.at((static_cast<std::size_t>(y) * width + x) * CHANNELS);
    return std::uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    std::uint8_t* rgba = &pixels.at((static_cast<std::size_t>(y) * width + x) * CHANNELS);
    // Each assignment keeps the lowest eight bits: 0x80FF0000 is stored as FF 00 00 80.
    rgba[0] = argb >> 16;
    rgba[1] = argb >> 8;
    rgba[2] = argb;
    rgba[3] = argb >> 24;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    // The 3 names the alpha channel, so that colours are weighted by their alpha and transparent
    // pixels do not tint the edges. The zeros after the widths mean rows without padding.
    stbir_resize_uint8_srgb(pixels.data(), width, height, 0, result.pixels.data(), newWidth, newHeight, 0, CHANNELS, 3,
                            0);
    return result;
}

Bytes Bitmap::encodePng() const {
    Bytes bytes;
    stbi_write_png_to_func(append, &bytes, width, height, CHANNELS, pixels.data(), 0);
    return bytes;
}

Bytes Bitmap::encodeJpeg(int quality) const {
    Bytes bytes;
    // The JPEG writer ignores alpha, so transparent pixels come out in their stored colour.
    stbi_write_jpg_to_func(append, &bytes, width, height, CHANNELS, pixels.data(), quality);
    return bytes;
}

} // namespace platform
