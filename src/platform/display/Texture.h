#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// One picture on the graphics device. Its pixels are fetched from `source` when it is first drawn, and again after
/// the device has been lost.
struct TexturePage : Object {
    TexturePage(int width, int height, std::function<Bitmap()> source)
        : width(width), height(height), source(std::move(source)) {}

    int width;
    int height;
    std::function<Bitmap()> source;
    /// Worth the memory where the picture is drawn much smaller than it is stored.
    bool hasMipMaps = false;

    /// The renderer's copy, and the device that it was made for.
    std::shared_ptr<void> uploaded;
    int deviceGeneration = 0;
};

/// A picture, or a piece of one. All its measures are in units; `scale` is the pixels per unit.
class Texture : public Object {
public:
    Texture(TexturePage* page, double scale, const Rectangle& region, std::optional<Rectangle> frame = {});

    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale = 1);
    /// Only the file's header is read now; one that is no picture is an `IOError`.
    static Ref<Texture> fromFile(const std::filesystem::path& file, double scale = 1);
    static Ref<Texture> fromColor(double width, double height, std::uint32_t argb = 0xFFFFFFFF);
    /// A piece of `parent`. `region` is measured from the corner of the parent's stored pixels.
    static Ref<Texture> fromTexture(const Texture* parent, const Rectangle& region,
                                    std::optional<Rectangle> frame = {});
    /// A piece of this picture as it is shown: `area` is measured in its frame, and trimmed margins stay empty.
    Ref<Texture> cut(const Rectangle& area) const;

    /// The size that an image of it has: the frame's.
    double width() const { return _frame.width; }
    double height() const { return _frame.height; }
    double scale() const { return _scale; }
    /// The whole page in this picture's units, so that `fromTexture(root(), region(), frame())` is this picture.
    Ref<Texture> root() const;
    /// Where the stored pixels lie in the root.
    const Rectangle& region() const { return _region; }
    /// The untrimmed picture, measured from the corner of the stored pixels: x and y are zero or negative.
    const Rectangle& frame() const { return _frame; }
    TexturePage* page() const { return _page; }

private:
    Ref<TexturePage> _page;
    double _scale;
    Rectangle _region;
    Rectangle _frame;
};

} // namespace platform
