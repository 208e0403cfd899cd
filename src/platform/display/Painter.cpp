/*
 * Flattens a tree of display objects into a list of triangles in pixels. `begin` empties the list
 * and sets the space; `draw` then combines each object's matrix and alpha with the current state,
 * lets the object render itself and restores the state. What objects draw ends in `addTriangles`,
 * which groups vertices into batches by texture page and clip. An object with a filter is first
 * drawn by a second painter into a bitmap, which then enters the list as a texture.
 */
#include "platform/display/Painter.h"

#include "platform/core/Numbers.h"
#include "platform/display/Graphics.h"

#include <algorithm>

namespace platform {
namespace {

// Rounds the edges, not the size, so that areas sharing an edge still meet. From x 0.4 with width
// 1.2, the right edge 1.6 becomes 2 and the width 2; a neighbour starting at 1.6 begins at 2 as
// well.
Rectangle toWholePixels(const Rectangle& area) {
    const double left = std::round(area.x);
    const double top = std::round(area.y);
    return {left, top, std::round(area.right()) - left, std::round(area.bottom()) - top};
}

CornerColor mix(CornerColor from, CornerColor to, double share) {
    CornerColor mixed{0, std::lerp(from.alpha, to.alpha, share)};
    for (const int shift : {16, 8, 0}) {
        // Each channel is blended on its own, and the added 0.5 rounds it. Halfway between 0 and
        // 255 is 127.5, which becomes 128.
        mixed.color |= toUint32(std::lerp(from.color >> shift & 0xFF, to.color >> shift & 0xFF, share) + 0.5) << shift;
    }
    return mixed;
}

} // namespace

void Painter::begin(const Matrix& matrix, const Rectangle& clip) {
    _list.vertices.clear();
    _list.batches.clear();
    setSpace(matrix, clip);
}

// Replaces the whole state but keeps the vertices so far, so one list can hold drawings made in
// several spaces.
void Painter::setSpace(const Matrix& matrix, const Rectangle& clip) {
    _state = {matrix, toWholePixels(clip)};
}

void Painter::draw(DisplayObject& object) {
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0) {
        return;
    }
    const State outer = _state;
    // The object's own transformation comes first and its parent's second; the other way round, a
    // parent's scale would not affect the object's position.
    _state.matrix = object.transformationMatrix().then(outer.matrix);
    _state.alpha *= object.alpha();
    if (object.filter) {
        drawFiltered(object);
    } else {
        object.render(*this);
    }
    // Also undoes the change that `drawFiltered` makes to the matrix.
    _state = outer;
}

void Painter::drawAll(std::span<const Ref<DisplayObject>> objects, const std::optional<Rectangle>& clip) {
    const Rectangle outerClip = _state.clip;
    if (clip) {
        // Intersecting means that a nested clip can only narrow the outer one. Once nothing is
        // left of it, the loop below draws no objects.
        _state.clip = outerClip.intersection(toWholePixels(_state.matrix.apply(*clip)));
    }
    for (std::size_t i = 0; i < objects.size() && !_state.clip.isEmpty(); ++i) {
        draw(*objects[i]);
    }
    _state.clip = outerClip;
}

void Painter::drawFiltered(DisplayObject& object) {
    // Only the part inside the clip is drawn, which also bounds the size of the bitmap.
    const Rectangle area = toWholePixels(object.boundsUnder(_state.matrix)).intersection(_state.clip);
    if (area.isEmpty()) {
        return;
    }
    Painter alone;
    // Moves the area's corner to the bitmap's origin: with the area at x 50, pixel 60 is drawn at
    // 10. The object's alpha is not passed on. It is applied once, when the finished bitmap is
    // drawn, so overlapping children do not show through one another.
    alone.begin(_state.matrix.then({.tx = -area.x, .ty = -area.y}), {0, 0, area.width, area.height});
    object.render(alone);
    Bitmap pixels = Graphics::current().renderToBitmap(alone.drawList(), toInt32(area.width), toInt32(area.height));
    object.filter->apply(pixels);
    // The area is already in pixels, so the object's matrix must not be applied a second time.
    _state.matrix = {};
    drawTexture(*Texture::fromBitmap(std::move(pixels)), area);
}

void Painter::fillRectangle(const Rectangle& area, const CornerColors& corners) {
    const auto isLikeFirst = [&](CornerColor corner) {
        return corner.color == corners[0].color && corner.alpha == corners[0].alpha;
    };
    // One colour needs a single quad instead of 64.
    if (std::ranges::all_of(corners, isLikeFirst)) {
        addQuad(nullptr, area, {}, corners);
        return;
    }
    // Two triangles would show a crease along their diagonal, so a gradient is drawn as a grid.
    constexpr int cells = 8;
    // Blends along the top and bottom edges first, then between the two. Column 4 of row 4 is the
    // middle, an even mix of all four corners.
    const auto colorAt = [&](double column, double row) {
        return mix(mix(corners[0], corners[1], column / cells), mix(corners[2], corners[3], column / cells),
                   row / cells);
    };
    const Size cell{area.width / cells, area.height / cells};
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            addQuad(nullptr, {area.x + column * cell.width, area.y + row * cell.height, cell.width, cell.height}, {},
                    {colorAt(column, row), colorAt(column + 1, row), colorAt(column, row + 1),
                     colorAt(column + 1, row + 1)});
        }
    }
}

void Painter::fillConvex(std::span<const Point> outline, CornerColor color) {
    // A fan around the first point: 5 points give 3 triangles, and fewer than 3 points draw
    // nothing.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        addTriangles(nullptr,
                     {vertex(outline[0], color, {}), vertex(outline[i - 1], color, {}), vertex(outline[i], color, {})});
    }
}

void Painter::drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t tint, Smoothing smoothing) {
    const CornerColor corner{tint};
    drawTexture(texture, area, {corner, corner, corner, corner}, smoothing);
}

void Painter::drawTexture(const Texture& texture, const Rectangle& area, const CornerColors& corners,
                          Smoothing smoothing) {
    const Rectangle& region = texture.region();
    const Rectangle& frame = texture.frame();
    if (region.isEmpty() || frame.isEmpty()) {
        return;
    }
    const double stretchX = area.width / frame.width;
    const double stretchY = area.height / frame.height;
    // `area` stands for the whole frame, while the page holds only the region. With a frame at x
    // -10, 100 wide, drawn 200 wide, the stretch is 2: the region starts 20 to the right of the
    // area, and 80 stored units cover 160.
    const Rectangle stored{area.x - frame.x * stretchX, area.y - frame.y * stretchY, region.width * stretchX,
                           region.height * stretchY};

    TexturePage* page = texture.page();
    const double scale = texture.scale();
    // Half a texel off each side keeps the samples between the centres of the outermost texels, so
    // the filter does not blend in a neighbour. A region 16 texels wide then spans 15.
    const double inset = smoothing == Smoothing::None ? 0.5 : 0;
    const Rectangle uv{(region.x * scale + inset) / page->width, (region.y * scale + inset) / page->height,
                       (region.width * scale - 2 * inset) / page->width,
                       (region.height * scale - 2 * inset) / page->height};
    addQuad(page, stored, uv, corners);
}

void Painter::addQuad(TexturePage* page, const Rectangle& area, const Rectangle& uv, const CornerColors& corners) {
    const Rectangle pixels = _state.matrix.apply(area);
    // The sum is not finite if either edge is infinite or not a number, so one test covers both.
    if (!std::isfinite(pixels.right() + pixels.bottom()) || !pixels.intersects(_state.clip)) {
        return;
    }
    const auto topLeft = vertex({area.x, area.y}, corners[0], {uv.x, uv.y});
    const auto topRight = vertex({area.right(), area.y}, corners[1], {uv.right(), uv.y});
    const auto bottomLeft = vertex({area.x, area.bottom()}, corners[2], {uv.x, uv.bottom()});
    const auto bottomRight = vertex({area.right(), area.bottom()}, corners[3], {uv.right(), uv.bottom()});
    // Tested after rounding to bytes, so a quad too faint to show adds nothing to the list.
    if (topLeft.alpha || topRight.alpha || bottomLeft.alpha || bottomRight.alpha) {
        addTriangles(page, {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
    }
}

DrawList::Vertex Painter::vertex(Point position, CornerColor color, Point uv) const {
    const Point pixel = _state.matrix.apply(position);
    // Anything not above 0 becomes 0, including a value that is not a number, so the conversion to
    // a byte below stays within range. An alpha of 0.5 gives 128.
    const auto unit = [](double value) { return static_cast<float>(value > 0 ? std::min(value, 1.0) : 0); };
    return {static_cast<float>(pixel.x),
            static_cast<float>(pixel.y),
            static_cast<std::uint8_t>(color.color >> 16),
            static_cast<std::uint8_t>(color.color >> 8),
            static_cast<std::uint8_t>(color.color),
            static_cast<std::uint8_t>(unit(color.alpha * _state.alpha) * 255 + 0.5F),
            unit(uv.x),
            unit(uv.y)};
}

void Painter::addTriangles(TexturePage* page, std::initializer_list<DrawList::Vertex> vertices) {
    // Only neighbours in drawing order share a batch. Joining batches further apart would change
    // what covers what.
    if (_list.batches.empty() || _list.batches.back().page != page || _list.batches.back().clip != _state.clip) {
        _list.batches.push_back({page, _state.clip, _list.vertices.size()});
    }
    _list.batches.back().vertexCount += vertices.size();
    _list.vertices.insert(_list.vertices.end(), vertices);
}

} // namespace platform
