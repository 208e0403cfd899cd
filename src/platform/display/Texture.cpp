/*
 * Builds textures as views on a shared page: a region says where the stored pixels lie, a frame
 * how the picture is shown around them. Pieces share their parent's page and scale, so cutting
 * copies no pixels. The page gets a function that yields its pixels, not the pixels themselves.
 */
#include "platform/display/Texture.h"

#include "platform/core/Error.h"

#include <stb_image.h>

namespace platform {
namespace {

Ref<Texture> wholePage(TexturePage* page, double scale) {
    return make<Texture>(page, scale, Rectangle{0, 0, page->width / scale, page->height / scale});
}

} // namespace

Texture::Texture(TexturePage* page, double scale, const Rectangle& region, std::optional<Rectangle> frame)
    : _page(page), _scale(scale), _region(region),
      _frame(frame.value_or(Rectangle{0, 0, region.width, region.height})) {}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Read first, because the bitmap is moved into the lambda within the same call that takes the
    // sizes.
    const int width = bitmap.width;
    const int height = bitmap.height;
    return wholePage(make<TexturePage>(width, height, [bitmap = std::move(bitmap)] { return bitmap; }), scale);
}

Ref<Texture> Texture::fromFile(const std::filesystem::path& file, double scale) {
    int width = 0;
    int height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) {
        throw IOError("Cannot read the picture " + file.string());
    }
    // The lambda keeps only the path, so the file must still be there whenever the pixels are
    // fetched.
    return wholePage(make<TexturePage>(width, height, [file] { return Bitmap::load(file); }), scale);
}

Ref<Texture> Texture::fromColor(double width, double height, std::uint32_t argb) {
    // Sampling stops at the page's edge, so one pixel fills a region of any size.
    return make<Texture>(fromBitmap(Bitmap(1, 1, argb))->page(), 1, Rectangle{0, 0, width, height});
}

Ref<Texture> Texture::fromTexture(const Texture* parent, const Rectangle& region, std::optional<Rectangle> frame) {
    // Regions are kept relative to the page, so a piece of a piece needs just one addition.
    const Rectangle inRoot{parent->_region.x + region.x, parent->_region.y + region.y, region.width, region.height};
    return make<Texture>(parent->_page, parent->_scale, inRoot, frame);
}

Ref<Texture> Texture::cut(const Rectangle& area) const {
    // With a frame of (-2, -3, 20, 20) on a 10 by 10 region, cutting (0, 0, 8, 8) wants (-2, -3,
    // 8, 8). Of that (0, 0, 6, 5) is stored, and the new frame (-2, -3, 8, 8) keeps the empty
    // margin.
    const Rectangle wanted{area.x + _frame.x, area.y + _frame.y, area.width, area.height};
    const Rectangle stored = wanted.intersection({0, 0, _region.width, _region.height});
    return fromTexture(this, stored, Rectangle{wanted.x - stored.x, wanted.y - stored.y, area.width, area.height});
}

Ref<Texture> Texture::root() const {
    return wholePage(_page, _scale);
}

} // namespace platform
