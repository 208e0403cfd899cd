#include "platform/text/DeviceText.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Painter.h"
#include "platform/text/RichText.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace platform {

namespace {

/// Room around a line for ink that overhangs it, as a share of its height.
constexpr double INK_MARGIN = 0.35;
/// A text that is being scaled is drawn anew only when it has come to rest, or has grown by this factor.
constexpr double REDRAW_GROWTH = 1.5;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};
using Description = std::unique_ptr<PangoFontDescription, Deleter<pango_font_description_free>>;
using ShapedText = std::unique_ptr<PangoLayout, Deleter<g_object_unref>>;

/// The bundled fonts in front of the system's.
class FontLibrary {
public:
    /// Of a font at size 1.
    struct LineMetrics {
        double ascent;
        double height;
    };

    static FontLibrary& instance() {
        static FontLibrary library;
        return library;
    }

    PangoContext* context() const { return _context; }

    Description describe(const TextFormat& format) const {
        const pugi::xml_node bundled =
            _list.child("fonts").find_child_by_attribute("font", "name", format.font.c_str());
        const bool isGeneric = format.font.empty() || format.font == "_sans";
        std::string families = bundled     ? bundled.attribute("family").as_string()
                               : isGeneric ? "sans-serif"
                                           : format.font;
        for (const pugi::xml_node fallback : _list.child("fonts").children("fallback")) {
            families += std::string(",") + fallback.attribute("family").as_string();
        }
        const int weight = format.bold ? PANGO_WEIGHT_BOLD : bundled.attribute("weight").as_int(PANGO_WEIGHT_NORMAL);
        Description description(pango_font_description_new());
        pango_font_description_set_family(description.get(), families.c_str());
        pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(weight));
        pango_font_description_set_style(description.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(description.get(), format.size * PANGO_SCALE);
        return description;
    }

    LineMetrics metricsOf(const std::string& fontName) {
        constexpr double SAMPLE_SIZE = 100;
        const auto [entry, isNew] = _metrics.try_emplace(fontName, LineMetrics{1, 1.25});
        PangoFont* font =
            isNew ? pango_context_load_font(_context, describe({.font = fontName, .size = SAMPLE_SIZE}).get())
                  : nullptr;
        if (font) {
            PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
            const double ascent = pango_units_to_double(pango_font_metrics_get_ascent(metrics)) / SAMPLE_SIZE;
            const double descent = pango_units_to_double(pango_font_metrics_get_descent(metrics)) / SAMPLE_SIZE;
            entry->second = {ascent, ascent + descent};
            pango_font_metrics_unref(metrics);
            g_object_unref(font);
        }
        return entry->second;
    }

private:
    FontLibrary() {
        _list.load_file(assetPath("fonts/fonts.xml").c_str());
        FcConfig* config = FcInitLoadConfigAndFonts();
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(assetPath("fonts").c_str()));
        PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
        FcConfigDestroy(config);
        _context = pango_font_map_create_context(fonts);
        g_object_unref(fonts);

        // Without hinting a text has the same measures at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(_context, FALSE);
    }

    pugi::xml_document _list;
    PangoContext* _context;
    std::map<std::string, LineMetrics> _metrics;
};

void applySpans(PangoLayout* shaped, const RichParagraph& paragraph) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (const RichParagraph::Span& span : paragraph.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes, attribute);
        };
        const auto channel = [&](int shift) {
            return static_cast<guint16>((span.style.color >> shift & 0xFF) * 0x101);
        };
        add(pango_attr_size_new_absolute(pango_units_from_double(span.style.size)));
        add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
        add(pango_attr_underline_new(span.style.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE));
        if (span.style.bold) {
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        }
        if (span.style.italic) {
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        }
    }
    pango_layout_set_attributes(shaped, attributes);
    pango_attr_list_unref(attributes);
}

/// `room` is NaN for a line that may have any length.
ShapedText shape(const RichParagraph& paragraph, const PangoFontDescription* font, Overflow overflow, double room) {
    ShapedText shaped(pango_layout_new(FontLibrary::instance().context()));
    pango_layout_set_font_description(shaped.get(), font);
    pango_layout_set_text(shaped.get(), paragraph.text.data(), static_cast<int>(paragraph.text.size()));
    applySpans(shaped.get(), paragraph);
    if (overflow != Overflow::Spill && !std::isnan(room)) {
        // One unit of slack, so that a text fits a box made from its own measured width.
        pango_layout_set_width(shaped.get(), pango_units_from_double(std::max(room, 0.0)) + 1);
        pango_layout_set_wrap(shaped.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(shaped.get(),
                                   overflow == Overflow::Wrap ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
    }
    return shaped;
}

/// With straight alpha. Empty pixels take `color`, so that filtering leaves no dark rim.
Bitmap toBitmap(cairo_surface_t* surface, std::uint32_t color) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), color & 0xFFFFFF);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width; ++x) {
            if (const std::uint32_t alpha = row[x] >> 24) {
                const auto straight = [&](int shift) { return ((row[x] >> shift & 0xFF) * 255 / alpha) << shift; };
                bitmap.setPixel(x, y, alpha << 24 | straight(16) | straight(8) | straight(0));
            }
        }
    }
    return bitmap;
}

} // namespace

struct DeviceText::Layout {
    struct Paragraph {
        RichParagraph source;
        ShapedText shaped;
        /// Where it starts in a plain text.
        std::size_t offset;
    };

    /// Each line is a texture of its own, so that a long text costs only what is in view.
    struct Line {
        PangoLayoutLine* shaped;
        std::size_t paragraph;
        Rectangle area;
        double baseline;
        Ref<Texture> picture = {};

        double margin() const { return area.height * INK_MARGIN; }
        void rasterize(double scale, std::uint32_t color);
    };

    std::size_t startOf(const Line& line) const { return paragraphs[line.paragraph].offset + line.shaped->start_index; }
    const Line& lineAt(double y) const;

    std::vector<Paragraph> paragraphs;
    std::vector<Line> lines;
    /// Pixels per unit: of the pictures, and of the previous frame.
    double drawnScale = 0;
    double previousScale = 0;
};

void DeviceText::Layout::Line::rasterize(double scale, std::uint32_t color) {
    const double border = std::ceil(margin() * scale);
    const auto pixels = [&](double length) {
        return std::min(toInt32(length * scale + 2 * border) + 1, Bitmap::MAX_SIDE);
    };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(area.width), pixels(area.height));
    cairo_t* pen = cairo_create(surface);
    cairo_translate(pen, border, border + std::round(baseline * scale));
    cairo_scale(pen, scale, scale);
    cairo_set_source_rgb(pen, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0);
    cairo_move_to(pen, 0, 0);
    pango_cairo_show_layout_line(pen, shaped);
    cairo_destroy(pen);
    picture = Texture::fromBitmap(toBitmap(surface, color), scale);
    cairo_surface_destroy(surface);
}

const DeviceText::Layout::Line& DeviceText::Layout::lineAt(double y) const {
    return *std::find_if(lines.begin(), lines.end() - 1, [y](const Line& line) { return y < line.area.bottom(); });
}

DeviceText::DeviceText() : _layout(std::make_unique<Layout>()) {}

DeviceText::~DeviceText() = default;

TextView::Metrics DeviceText::layOut() const {
    std::vector<RichParagraph> sources;
    if (_isHtml) {
        sources = parseHtml(toValidUtf8(text()), _format);
    } else {
        for (std::string& paragraph : paragraphs()) {
            sources.push_back({std::move(paragraph)});
        }
    }
    FontLibrary& fonts = FontLibrary::instance();
    const Description font = fonts.describe(_format);
    const FontLibrary::LineMetrics metrics = fonts.metricsOf(_format.font);

    *_layout = {};
    double widest = 0;
    double top = 0;
    std::size_t offset = 0;
    for (RichParagraph& source : sources) {
        const double left = _format.leftMargin + source.indent();
        double size = source.spans.empty() ? _format.size : 0;
        for (const RichParagraph::Span& span : source.spans) {
            size = std::max(size, span.style.size);
        }
        ShapedText shaped = shape(source, font.get(), overflow(), boxWidth() - left - _format.rightMargin);
        for (GSList* each = pango_layout_get_lines_readonly(shaped.get()); each; each = each->next) {
            auto* line = static_cast<PangoLayoutLine*>(each->data);
            PangoRectangle extent;
            pango_layout_line_get_extents(line, nullptr, &extent);
            const Rectangle area{left, top, pango_units_to_double(extent.width), metrics.height * size};
            _layout->lines.push_back({line, _layout->paragraphs.size(), area, metrics.ascent * size});
            widest = std::max(widest, area.right() + _format.rightMargin);
            top = area.bottom() + _format.leading;
        }
        const std::size_t next = offset + source.text.size() + 1;
        _layout->paragraphs.push_back({std::move(source), std::move(shaped), std::exchange(offset, next)});
    }
    for (Layout::Line& line : _layout->lines) {
        line.area.x +=
            (orElse(boxWidth(), widest) - _format.rightMargin - line.area.right()) * alignedShare(_format.align);
    }
    return {{widest, top - _format.leading}, _layout->lines.front().baseline};
}

Rectangle DeviceText::caretAt(std::size_t position) const {
    ensureLayout();
    const Layout::Line& line =
        *std::find_if(_layout->lines.rbegin(), _layout->lines.rend() - 1,
                      [&](const Layout::Line& each) { return _layout->startOf(each) <= position; });
    const int index = std::min(static_cast<int>(position - _layout->startOf(line)), line.shaped->length);
    int x = 0;
    pango_layout_line_index_to_x(line.shaped, line.shaped->start_index + index, FALSE, &x);
    return {line.area.x + pango_units_to_double(x), line.area.y, 0, line.area.height};
}

std::size_t DeviceText::positionAt(Point point) const {
    ensureLayout();
    const Layout::Line& line = _layout->lineAt(point.y);
    const Layout::Paragraph& paragraph = _layout->paragraphs[line.paragraph];
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.shaped, pango_units_from_double(point.x - line.area.x), &index, &trailing);
    const char* start = paragraph.source.text.c_str();
    return paragraph.offset + (g_utf8_offset_to_pointer(start + index, trailing) - start);
}

std::string DeviceText::linkAt(Point point) const {
    ensureLayout();
    const Layout::Line& line = _layout->lineAt(point.y);
    int index = 0;
    pango_layout_line_x_to_index(line.shaped, pango_units_from_double(point.x - line.area.x), &index, nullptr);
    for (const RichParagraph::Span& span : _layout->paragraphs[line.paragraph].source.spans) {
        if (line.area.contains(point) && static_cast<std::size_t>(index) < span.end) {
            return span.style.link;
        }
    }
    return {};
}

int DeviceText::missingGlyphCount() const {
    ensureLayout();
    int count = 0;
    for (const Layout::Paragraph& paragraph : _layout->paragraphs) {
        count += pango_layout_get_unknown_glyphs_count(paragraph.shaped.get());
    }
    return count;
}

void DeviceText::render(Painter& painter) {
    ensureLayout();
    const Matrix& matrix = painter.matrix();
    const double wanted = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    if (!(wanted > 0)) {
        return;
    }
    const bool isAtRest = std::exchange(_layout->previousScale, wanted) == wanted;
    if ((isAtRest && std::abs(wanted - _layout->drawnScale) > 1e-6) || wanted > _layout->drawnScale * REDRAW_GROWTH) {
        _layout->drawnScale = wanted;
        for (Layout::Line& line : _layout->lines) {
            line.picture.reset();
        }
    }

    const double scale = _layout->drawnScale;
    for (Layout::Line& line : _layout->lines) {
        if (!matrix.apply(line.area).intersects(painter.clip())) {
            continue;
        }
        if (!line.picture) {
            line.rasterize(scale, _format.color);
        }
        const double border = std::ceil(line.margin() * scale) / scale;
        Point corner{line.area.x - border, line.area.y - border};
        if (isAtRest || wanted == scale) {
            // The picture's pixels lie on the screen's, which keeps it sharp.
            const Point pixel = matrix.apply(corner);
            corner = matrix.inverted().apply(Point{std::round(pixel.x), std::round(pixel.y)});
        }
        painter.drawTexture(*line.picture, {corner.x, corner.y, line.picture->width(), line.picture->height()});
    }
}

} // namespace platform
