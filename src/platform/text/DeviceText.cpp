/*
 * Shapes text with Pango and draws it through Cairo into textures at the scale at which it is
 * shown. Layout turns plain text or HTML into one PangoLayout, then places its lines itself, with
 * its own line heights, indents and alignment. The caret, hit and link queries translate between
 * those placed lines and Pango's byte indexes. Rendering rasterises the lines into horizontal
 * strips, which are reused until the scale or the layout changes. Every query and the rendering
 * ensure the layout first, since they read what it leaves behind.
 */
#include "platform/text/DeviceText.h"

#include "platform/core/Strings.h"
#include "platform/display/Painter.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/HtmlText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

/// A long text is drawn in strips of this many pixels, and only those in view are kept.
constexpr int STRIP_HEIGHT = 512;
/// Lines are spaced by their size, not by the fonts that happen to supply their glyphs.
constexpr double LINE_HEIGHT = 1.25;
// Both factors are multiplied by the line's size: at size 20 a line is 25 high and its baseline
// lies 19.4 below its top.
constexpr double BASELINE = 0.97;

using LayoutHandle = std::shared_ptr<PangoLayout>;

// A placed line, in the text's units. The Pango line is borrowed from the layout that made it, so
// it must not outlive that layout.
struct Line {
    PangoLayoutLine* line;
    double x;
    double top;
    double size;

    double baseline() const { return top + size * BASELINE; }
    double bottom() const { return top + size * LINE_HEIGHT; }
};

double toUnits(int pangoUnits) {
    return pango_units_to_double(pangoUnits);
}

// Turns one span into Pango attributes over the same byte range. The list takes ownership of each
// attribute, and one inserted later goes behind those with the same start, so inner spans are
// applied after the outer ones.
void addAttributes(PangoAttrList* list, const HtmlText::Span& span) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        pango_attr_list_insert(list, attribute);
    };
    if (span.tag == "b") {
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    } else if (span.tag == "i") {
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    } else if (span.tag == "u") {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    // An absolute size is in the layout's own units rather than in points, so the screen's
    // resolution does not change it.
    if (span.size) {
        add(pango_attr_size_new_absolute(pango_units_from_double(*span.size)));
    }
    if (span.color) {
        // Pango wants 16 bits a channel; multiplying by 0x101 repeats the byte, so 0x80 becomes
        // 0x8080 and 0xFF becomes the full 0xFFFF.
        const auto channel = [&](int shift) { return static_cast<guint16>((*span.color >> shift & 0xFF) * 0x101); };
        add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    }
}

/// Cairo's pixels carry their alpha in their colours. Clear ones take the text's colour, so that filtering leaves no
/// dark fringe.
Bitmap toBitmap(cairo_surface_t* surface, std::uint32_t textColor) {
    // Cairo may hold back drawing until it is flushed, so this must come before the pixels are
    // read.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // Divides the alpha back out: a stored 64 at alpha 128 becomes 127. It may only be
            // called when alpha is not 0, which the choice below ensures.
            const auto channel = [&](int shift) { return (row[x] >> shift & 0xFF) * 255 / alpha << shift; };
            bitmap.setPixel(x, y, alpha == 0 ? textColor : alpha << 24 | channel(16) | channel(8) | channel(0));
        }
    }
    return bitmap;
}

/// Draws the part `pixels` of the lines, at `scale` pixels per unit.
Bitmap rasterise(const std::vector<Line>& lines, std::uint32_t color, double scale, const Rectangle& pixels) {
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toInt32(pixels.width), toInt32(pixels.height)),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    // The shift comes before the scaling, so it counts in pixels: a point p lands at p * scale
    // minus the corner of the part.
    cairo_translate(cairo.get(), -pixels.x, -pixels.y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_source_rgb(cairo.get(), (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                         (color & 0xFF) / 255.0);
    for (const Line& line : lines) {
        // Ink may reach beyond its line, so each line is tested with one size of margin above and
        // below: a line of size 20 from 0 to 25 counts as -20 to 45.
        if ((line.bottom() + line.size) * scale > pixels.y && (line.top - line.size) * scale < pixels.bottom()) {
            // Puts the baseline on a whole pixel row. At scale 1.5 a baseline of 19.4 falls on
            // 29.1, is rounded to 29 and goes back to about 19.33 units.
            cairo_move_to(cairo.get(), line.x, std::round(line.baseline() * scale) / scale);
            pango_cairo_show_layout_line(cairo.get(), line.line);
        }
    }
    return toBitmap(surface.get(), color & 0xFFFFFF);
}

} // namespace

// All that one layout pass produces, replaced as a whole by the next pass so that no line, span or
// strip of an old text survives.
struct DeviceText::Layout {
    const Line& lineAt(double y) const {
        // Picks the first line that ends below y, so a point above the text gets the first line
        // and one in the gap between two lines gets the lower. Below the text it is the last line,
        // which requires that there is one.
        const auto found = std::ranges::find_if(lines, [y](const Line& line) { return y < line.bottom(); });
        return found == lines.end() ? lines.back() : *found;
    }

    LayoutHandle pango;
    std::vector<Line> lines;
    std::vector<HtmlText::Span> spans;
    /// Holds all the ink, accents and overhangs included.
    Rectangle area;
    // The scale at which the strips were drawn. Strips are keyed by their top pixel row at that
    // scale, so they mean nothing at another.
    double stripScale = 0;
    std::map<int, Ref<Texture>> strips;
};

DeviceText::DeviceText() : _layout(std::make_unique<Layout>()) {}
// Defined here because destroying the unique_ptr needs the complete Layout, which the header only
// declares.
DeviceText::~DeviceText() = default;

TextView::Metrics DeviceText::layOut() const {
    const FontLibrary& fonts = FontLibrary::current();
    *_layout = {LayoutHandle(pango_layout_new(fonts.context()), g_object_unref)};
    PangoLayout* pango = _layout->pango.get();
    pango_layout_set_font_description(pango, fonts.describe(_format).get());
    pango_layout_set_auto_dir(pango, false);

    // Pango accepts only valid UTF-8, and its byte indexes refer to this text once any HTML is
    // stripped, not to the source.
    std::string plain = toValidUtf8(text());
    double deepestIndent = 0;
    if (_isHtml) {
        HtmlText html(plain);
        plain = std::move(html.text);
        _layout->spans = std::move(html.spans);
        const std::shared_ptr<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
        for (const HtmlText::Span& span : _layout->spans) {
            addAttributes(attributes.get(), span);
            // Pango wraps the whole layout at one width, so the largest indent of a span is
            // reserved on every line.
            deepestIndent = std::max(deepestIndent, span.indent);
        }
        pango_layout_set_attributes(pango, attributes.get());
    }
    pango_layout_set_text(pango, plain.c_str(), -1);

    const double margins = _format.leftMargin + _format.rightMargin;
    // Without a box, or when text may spill, no width is set and lines end only at their own
    // breaks.
    if (!std::isnan(boxWidth()) && overflow() != Overflow::Spill) {
        // A negative width would mean no wrapping to Pango, hence the lower bound of 0. The upper
        // one keeps the result within an int: 1e6 units are 1.024e9 Pango units. The added 16 give
        // a 64th of a unit of slack.
        pango_layout_set_width(
            pango, pango_units_from_double(std::clamp(boxWidth() - margins - deepestIndent, 0.0, 1e6)) + 16);
        pango_layout_set_wrap(pango, PANGO_WRAP_WORD_CHAR);
        // No height is set, so Pango shortens each paragraph to a single line of its own.
        pango_layout_set_ellipsize(pango,
                                   overflow() == Overflow::Truncate ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    }
    PangoRectangle extent;
    pango_layout_get_extents(pango, nullptr, &extent);
    const double widest = toUnits(extent.width) + deepestIndent;
    // A NaN box width stays NaN after the subtraction, so the margins need no separate case before
    // the fallback to the widest line.
    placeLines(orElse(boxWidth() - margins, widest));
    return {{widest + margins, _layout->lines.back().bottom()}, _layout->lines.front().baseline()};
}

// Stacks Pango's lines from the top and gathers the area they may ink. Pango's own line heights
// and positions are ignored; only its widths are used. Even an empty text has one line, which
// layOut relies on when it reads the first and last.
void DeviceText::placeLines(double width) const {
    const double alignment = alignedShare(_format.align);
    double top = 0;
    for (const GSList* item = pango_layout_get_lines_readonly(_layout->pango.get()); item; item = item->next) {
        auto* pangoLine = static_cast<PangoLayoutLine*>(item->data);
        const std::size_t begin = pangoLine->start_index;
        double size = _format.size;
        double left = _format.leftMargin;
        for (const HtmlText::Span& span : _layout->spans) {
            if (span.begin < begin + pangoLine->length && span.end > begin) {
                size = std::max(size, span.size.value_or(0));
                left += span.indent;
            }
        }
        PangoRectangle extent;
        pango_layout_line_get_extents(pangoLine, nullptr, &extent);
        const Line line{pangoLine, left + (width - toUnits(extent.width)) * alignment, top, size};
        // Pads the line by a quarter of its size on each side: a line of size 20 from 0 to 25 gets
        // an area from -5 to 30.
        const Rectangle ink{line.x - size / 4, top - size / 4, toUnits(extent.width) + size / 2,
                            size * (LINE_HEIGHT + 0.5)};
        _layout->area = _layout->lines.empty() ? ink : _layout->area.united(ink);
        _layout->lines.push_back(line);
        top = line.bottom() + _format.leading;
    }
}

Rectangle DeviceText::caretAt(std::size_t position) const {
    ensureLayout();
    // A position past the end is taken as the end of the text.
    const int index = static_cast<int>(std::min(position, std::strlen(pango_layout_get_text(_layout->pango.get()))));
    int lineNumber = 0;
    int x = 0;
    pango_layout_index_to_line_x(_layout->pango.get(), index, false, &lineNumber, &x);
    const Line& line = _layout->lines.at(std::max(lineNumber, 0));
    return {line.x + toUnits(x), line.top, 0, line.bottom() - line.top};
}

std::size_t DeviceText::positionAt(Point point) const {
    ensureLayout();
    const Line& line = _layout->lineAt(point.y);
    int index = 0;
    int trailing = 0;
    // The index is the start of the character that was hit, and trailing is 0 on its leading half
    // or the number of characters to step over on the other half. Beyond either end of the line it
    // gives the nearest end.
    pango_layout_line_x_to_index(line.line, pango_units_from_double(point.x - line.x), &index, &trailing);
    const char* plain = pango_layout_get_text(_layout->pango.get());
    // Trailing counts characters, not bytes: on the far half of a two-byte letter at byte 3, the
    // result is 5.
    return g_utf8_offset_to_pointer(plain + index, trailing) - plain;
}

std::string DeviceText::linkAt(Point point) const {
    ensureLayout();
    const Line& line = _layout->lineAt(point.y);
    int index = 0;
    const bool isOnText =
        pango_layout_line_x_to_index(line.line, pango_units_from_double(point.x - line.x), &index, nullptr);
    for (const HtmlText::Span& span : _layout->spans) {
        const bool isWithin = std::cmp_greater_equal(index, span.begin) && std::cmp_less(index, span.end);
        // lineAt returns the nearest line even for a point outside it, so the height is checked
        // here and isOnText rules out points beside the line.
        if (isOnText && isWithin && point.y >= line.top && point.y < line.bottom() && !span.link.empty()) {
            return span.link;
        }
    }
    return {};
}

int DeviceText::missingGlyphCount() const {
    ensureLayout();
    return pango_layout_get_unknown_glyphs_count(_layout->pango.get());
}

void DeviceText::render(Painter& painter) {
    ensureLayout();
    const Matrix& matrix = painter.matrix();
    // The lengths of the transformed unit axes, which a rotation leaves alone. The larger one is
    // used so that neither direction is stretched from too few pixels.
    const double shownScale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    // The last limit leaves room for the extra column below, so a strip is never wider than a
    // bitmap may be. The cost is that very wide text is drawn coarser and enlarged.
    const double scale = std::min({shownScale, 16.0, (Bitmap::MAX_SIDE - 2) / _layout->area.width});
    if (text().empty() || !(scale > 0.05)) {
        return;
    }
    // The tolerance keeps rounding noise in the matrix from redrawing every strip.
    if (std::abs(_layout->stripScale - scale) > 1e-6) {
        _layout->stripScale = scale;
        _layout->strips.clear();
    }
    // Shifting by less than a pixel puts the strips' pixels right on the window's, where they stay sharp.
    const Point shift = matrix.inverted().apply(Point{std::round(matrix.tx), std::round(matrix.ty)});
    const Rectangle& area = _layout->area;
    const int bottom = toInt32(std::ceil(area.bottom() * scale));
    // The tops depend only on the area and the scale, so a strip finds its key again in the next
    // frame. At scale 1 an area from -5 to 1000 gives tops -5 and 507, with heights 512 and 493.
    for (int top = toInt32(std::floor(area.y * scale)); top < bottom; top += STRIP_HEIGHT) {
        // Rounding the left edge down can uncover the right one, hence the extra column: from 0.6
        // to 10.6 takes pixels 0 to 11.
        const Rectangle pixels{std::floor(area.x * scale), static_cast<double>(top), std::ceil(area.width * scale) + 1,
                               static_cast<double>(std::min(STRIP_HEIGHT, bottom - top))};
        const Rectangle place = Matrix{.a = 1 / scale, .d = 1 / scale, .tx = shift.x, .ty = shift.y}.apply(pixels);
        // Dropping strips out of view bounds the memory of a long text; one that returns to view
        // is drawn anew.
        if (!matrix.apply(place).intersects(painter.clip())) {
            _layout->strips.erase(top);
            continue;
        }
        Ref<Texture>& strip = _layout->strips[top];
        if (!strip) {
            strip = Texture::fromBitmap(rasterise(_layout->lines, _format.color, scale, pixels));
        }
        painter.drawTexture(*strip, place);
    }
}

} // namespace platform
