/*
 * Turns SVG elements into bitmaps with librsvg and cairo. A sheet is loaded once, then each of its
 * pictures is copied into a small document of its own, printed back to text and parsed by librsvg.
 * Cairo's premultiplied pixels are converted to plain ones at the end. A failure on the way
 * throws, so a sheet yields all of its pictures or none.
 */
#include "Svg.h"

#include "Xml.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace assets {

namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of the error. The message is copied into the exception before the error is
// freed.
[[noreturn]] void fail(GError* error, const std::filesystem::path& source) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(source.string() + ": " + error->message);
}

Owned<RsvgHandle, g_object_unref> parse(pugi::xml_node svg, const std::filesystem::path& source) {
    std::ostringstream printed;
    svg.print(printed, "", pugi::format_raw);
    const std::string text = printed.str();
    // The stream reads `text` in place, so `text` has to be declared first and outlive it. The
    // handle has read the whole stream by the time it is returned.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
    const Owned<GFile, g_object_unref> base(g_file_new_for_path(source.c_str()));
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) {
        fail(error, source);
    }
    return handle;
}

/// The game divides pixels by the scale to get units back, so a fraction of a pixel would change a picture's size.
int wholePixels(pugi::xml_node svg, const char* side, double scale) {
    // A missing side counts as 0 and is refused. A width of 10.5 passes at scale 2 as 21 pixels,
    // but throws at scale 1.
    const double pixels = svg.attribute(side).as_double() * scale;
    if (pixels < 1 || std::abs(pixels - std::round(pixels)) > 1e-6) {
        throw std::runtime_error(std::string("The ") + side + " of \"" + svg.attribute("data-name").value() +
                                 "\" times its scale is no whole number of pixels");
    }
    return static_cast<int>(std::lround(pixels));
}

// Cairo stores colours multiplied by alpha, so this divides it out, rounding to the nearest: 64 at
// alpha 128 gives (64 * 255 + 64) / 128 = 128. A clear pixel becomes all zeros, which also avoids
// a division by zero.
Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(alpha == 0 ? 0 : (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// Makes a document of one picture of a sheet, which is much quicker to draw than a layer of the whole sheet.
pugi::xml_document isolate(pugi::xml_node picture, pugi::xml_node sheet) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(picture);
    // An attribute that the picture sets itself wins; the root's only fill the gaps.
    for (const pugi::xml_attribute attribute : sheet.attributes()) {
        if (!root.attribute(attribute.name())) {
            root.append_copy(attribute);
        }
    }
    // What the picture refers to by id has to be in the same document to be found.
    root.prepend_copy(sheet.child("defs"));
    return document;
}

} // namespace

Bitmap renderSvg(pugi::xml_node svg, double scale, const std::filesystem::path& source) {
    Bitmap bitmap(wholePixels(svg, "width", scale), wholePixels(svg, "height", scale));
    // Cairo draws straight into this buffer without owning it, so it must outlive the surface. It
    // starts as zeros, which is fully clear.
    std::vector<uint32_t> argb(static_cast<size_t>(bitmap.width()) * bitmap.height());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.width() * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(svg, source).get(), cairo.get(), &viewport, &error)) {
        fail(error, source);
    }
    // Cairo may hold drawing back, so the buffer is complete only after the flush.
    cairo_surface_flush(surface.get());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            bitmap.at(x, y) = unpremultiplied(argb[y * bitmap.width() + x]);
        }
    }
    return bitmap;
}

std::vector<Picture> renderSheet(const std::filesystem::path& file) {
    const pugi::xml_document sheet = loadXml(file);
    std::vector<Picture> pictures;
    for (const pugi::xml_node element : sheet.document_element().children("svg")) {
        // `svg` merely points into this document, which must live until the picture is drawn.
        const pugi::xml_document document = isolate(element, sheet.document_element());
        const pugi::xml_node svg = document.document_element();
        const double scale = svg.attribute("data-scale").as_double(1);
        pictures.push_back({
            .name = std::string(svg.attribute("data-prefix").value()) + svg.attribute("data-name").value(),
            .bitmap = renderSvg(svg, scale, file),
            .scale = scale,
            .trimmed = svg.attribute("data-trim").as_bool(),
        });
    }
    return pictures;
}

} // namespace assets
