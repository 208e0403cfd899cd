/*
 * Shrinks pictures of the screen, finds and marks where two small pictures differ, and writes
 * small pictures as PNG files. shrunk averages and rounds, so that difference and
 * differencePicture can judge pixels by the same test, differs. These three reach pixels through
 * at, which counts four bytes to a pixel, row by row, and relies on its callers to keep x and y
 * inside the picture. writeSmall leaves the PNG format to stb_image_write, whose compression is
 * replaced by deflateBest.
 */
#include "screenshots/Pictures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

/// stb's own deflate packs these pictures less tightly than zlib does at its best.
unsigned char* deflateBest(const unsigned char* data, int size, int* packedSize, int /*quality*/) {
    // compressBound gives the largest size that the packed data can reach, so the buffer is large
    // enough for any input. compress2 reads bound as the room available and overwrites it with the
    // size used.
    uLongf bound = compressBound(static_cast<uLong>(size));
    // The memory comes from malloc because stb releases the returned buffer with free.
    auto* packed = static_cast<unsigned char*>(std::malloc(bound));
    if (packed && compress2(packed, &bound, data, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(packed);
        return nullptr;
    }
    *packedSize = static_cast<int>(bound);
    return packed;
}

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// stb's implementation looks for this macro while it is being compiled, so it has to be defined
// before the include.
#define STBIW_ZLIB_COMPRESS deflateBest
#include <stb_image_write.h>
#pragma GCC diagnostic pop

using platform::Bitmap;

namespace pictures {
namespace {

/// Each channel of a small picture is a multiple of this, which leaves the packer far fewer values to tell apart.
constexpr int STEP = 8;

// Takes the mean to the nearest whole number, then to the nearest step. A sum of 410 over 4 pixels
// gives 103, then 107 / 8 * 8 = 104. A mean of 252 or more would round to 256, which does not fit
// a byte, so it is held at 255.
std::uint8_t rounded(int sum, int count) {
    const int mean = (sum + count / 2) / count;
    return static_cast<std::uint8_t>(std::min(255, (mean + STEP / 2) / STEP * STEP));
}

std::uint8_t* at(Bitmap& bitmap, int x, int y) {
    // The cast comes first so that the whole index is worked out in size_t and not in int.
    return &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
}

const std::uint8_t* at(const Bitmap& bitmap, int x, int y) {
    return &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
}

// Alpha is left out, as shrunk makes every pixel opaque. The bytes are widened to int before the
// subtraction, so a negative result is kept for abs.
bool differs(const std::uint8_t* a, const std::uint8_t* b) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(a[channel] - b[channel]) > TOLERANCE) {
            return true;
        }
    }
    return false;
}

} // namespace

Bitmap shrunk(const Bitmap& full, int tile) {
    // The division drops a remainder: columns and rows at the right and bottom that do not fill a
    // whole tile have no part in the small picture. The tile must not be 0.
    Bitmap small(full.width / tile, full.height / tile);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int sums[3] = {};
            for (int dy = 0; dy < tile; ++dy) {
                for (int dx = 0; dx < tile; ++dx) {
                    const std::uint8_t* pixel = at(full, x * tile + dx, y * tile + dy);
                    // The screen is opaque, but a pixel that is not counts as drawn on black.
                    for (int channel = 0; channel < 3; ++channel) {
                        // A channel of 200 with an alpha of 128 counts as 200 * 128 / 255 = 100.
                        sums[channel] += pixel[channel] * pixel[3] / 255;
                    }
                }
            }
            std::uint8_t* pixel = at(small, x, y);
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = rounded(sums[channel], tile * tile);
            }
            pixel[3] = 255;
        }
    }
    return small;
}

std::optional<Box> difference(const Bitmap& approved, const Bitmap& fresh) {
    if (approved.width != fresh.width || approved.height != fresh.height) {
        // The count of -1 marks a difference in size, where no pixels were compared.
        return Box{0, 0, std::max(approved.width, fresh.width), std::max(approved.height, fresh.height), -1};
    }
    std::optional<Box> box;
    for (int y = 0; y < fresh.height; ++y) {
        for (int x = 0; x < fresh.width; ++x) {
            if (!differs(at(approved, x, y), at(fresh, x, y))) {
                continue;
            }
            if (!box) {
                // The box starts around this pixel with a count of 0, because the lines below
                // count it. Differing pixels at (3, 2) and (5, 2) end as left 3, top 2, right 6,
                // bottom 3 and 2 pixels.
                box = Box{x, y, x + 1, y + 1, 0};
            }
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
            ++box->pixels;
        }
    }
    return box;
}

Bitmap differencePicture(const Bitmap& approved, const Bitmap& fresh) {
    const int width = std::max(approved.width, fresh.width);
    const int height = std::max(approved.height, fresh.height);
    // Opaque black fills whatever a smaller picture leaves uncovered in its third of the width.
    Bitmap picture(width * 3, height, 0xff000000);
    const auto copy = [&](const Bitmap& from, int left) {
        for (int y = 0; y < from.height; ++y) {
            std::copy_n(at(from, 0, y), from.width * 4, at(picture, left, y));
        }
    };
    copy(approved, 0);
    copy(fresh, width);
    const bool sameSize = approved.width == fresh.width && approved.height == fresh.height;
    for (int y = 0; y < fresh.height; ++y) {
        for (int x = 0; x < fresh.width; ++x) {
            const std::uint8_t* was = at(fresh, x, y);
            std::uint8_t* pixel = at(picture, 2 * width + x, y);
            // The size is tested first, which keeps approved from being read outside its bounds.
            // Pictures of different sizes come out red all over the fresh one's area.
            if (!sameSize || differs(at(approved, x, y), was)) {
                pixel[0] = 255;
                pixel[1] = pixel[2] = 0;
            } else {
                // Dividing the sum of three channels by 12 takes a quarter of their mean, so the
                // grey runs from 32 for black to 765 / 12 + 32 = 95 for white, and the red stands
                // out.
                const auto grey = static_cast<std::uint8_t>((was[0] + was[1] + was[2]) / 12 + 32);
                pixel[0] = pixel[1] = pixel[2] = grey;
            }
        }
    }
    return picture;
}

void writeSmall(const std::filesystem::path& file, const Bitmap& small) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(small.pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < small.pixels.size(); i += 4) {
        rgb.insert(rgb.end(), small.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                   small.pixels.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    // The lambda captures nothing, so that it can turn into the plain function pointer that stb
    // expects. The stream reaches it through the context pointer.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::ofstream*>(context);
        out->write(static_cast<const char*>(data), size);
    };
    std::ofstream out(file, std::ios::binary);
    // The last argument is the length of a row in bytes, three to a pixel with no padding, which
    // matches how rgb was filled.
    stbi_write_png_to_func(append, &out, small.width, small.height, 3, rgb.data(), small.width * 3);
}

} // namespace pictures
