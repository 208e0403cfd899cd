/*
 * Computes where items go from their bounds and a view port, without touching a display object.
 * Each `arrange` first finds the size of the content, lets it stand in for view port dimensions
 * that are NaN, and then places the items inside the padding. Cells come out in the order of the
 * items, one for each, and callers rely on this by pairing them by index.
 */
#include "platform/ui/Layouts.h"

#include <algorithm>

namespace platform {

namespace {

/// Keeps a tile that fits exactly from being pushed to the next line by a rounding error.
constexpr double TOLERANCE = 1e-6;

// Width and height are compared separately, so the result may match no single item: 100 by 20 and
// 50 by 40 give 100 by 40. No items give the default size.
Size largestItem(const std::vector<Layout::Item>& items) {
    Size largest;
    for (const Layout::Item& item : items) {
        largest = largerOf(largest, sizeOf(item.bounds));
    }
    return largest;
}

/// The view port inside the padding; `content` stands in for a dimension that is not given.
Size roomIn(Size viewPort, const Insets& padding, Size content) {
    return {orElse(viewPort.width - padding.horizontal(), content.width),
            orElse(viewPort.height - padding.vertical(), content.height)};
}

/// At least one; `otherwise` in a room that is not given.
int tilesThatFit(double room, double tile, double gap, int requested, int otherwise) {
    // The room gets one gap more because the last tile needs none after it: with tiles of 100 and
    // gaps of 10, a room of 320 holds 330 / 110 = 3. Requiring a positive step avoids dividing by
    // zero, for instance when there are no items and no gap.
    const bool isBounded = !std::isnan(room) && tile + gap > 0;
    const int fitting = isBounded ? toInt32((room + gap) / (tile + gap) + TOLERANCE) : otherwise;
    // A request can lower the number but not raise it above what fits. The floor of one matters to
    // the callers, which divide by this result.
    return std::max(requested > 0 ? std::min(requested, fitting) : fitting, 1);
}

// Rounds up: 7 items in groups of 3 make (7 + 2) / 3 = 3 groups, and no items make none.
// `groupSize` must not be zero.
int groupsOf(int count, int groupSize) {
    return (count + groupSize - 1) / groupSize;
}

/// An item's start and length along one axis, under its anchors on that axis.
struct AnchoredAxis {
    double start;
    double length;
    double nearAnchor;
    double farAnchor;
    double centerAnchor;

    // NaN spreads through the sum, so one missing anchor is enough to make this false.
    bool isStretched() const { return !std::isnan(nearAnchor + farAnchor); }

    double neededRoom() const {
        // An item without anchors needs room up to its far end. Otherwise its length and edge
        // distances count: 50 long with anchors 10 and 20 needs 80. A centre anchor adds nothing.
        const bool isFree = std::isnan(nearAnchor) && std::isnan(farAnchor) && std::isnan(centerAnchor);
        return length + (isFree ? start : orElse(nearAnchor, 0) + orElse(farAnchor, 0));
    }

    // The near anchor wins over the far one, then comes the centre, and last the present start. In
    // a room of 200, anchors 10 and 20 give start 10 and length 170; a far anchor of 20 alone puts
    // a length of 50 at 130; a centre anchor of 0 puts it at 75. The length must be settled first,
    // as the start is derived from it.
    void fitInto(double room) {
        if (isStretched()) {
            length = std::max(room - nearAnchor - farAnchor, 0.0);
        }
        // A missing anchor makes its candidate NaN.
        start =
            orElse(nearAnchor, orElse(room - farAnchor - length, orElse((room - length) / 2 + centerAnchor, start)));
    }
};

std::pair<AnchoredAxis, AnchoredAxis> anchoredAxes(const Layout::Item& item) {
    const auto& [bounds, anchors] = item;
    return {{bounds.x, bounds.width, anchors.left, anchors.right, anchors.horizontalCenter},
            {bounds.y, bounds.height, anchors.top, anchors.bottom, anchors.verticalCenter}};
}

} // namespace

Layout::Arrangement LinearLayout::arrange(const std::vector<Item>& items, Size viewPort) const {
    const bool isVertical = _direction == Direction::Vertical;
    const bool stretchesWidth = isVertical && horizontalAlign == HorizontalAlign::Justify;
    const bool stretchesHeight = !isVertical && verticalAlign == VerticalAlign::Justify;

    // Starting one gap below zero cancels the gap added after the last item: three items of 20
    // with gaps of 5 give -5 + 3 * 25 = 70.
    double total = items.empty() ? 0 : -gap;
    for (const Item& item : items) {
        total += lengthAlong(_direction, sizeOf(item.bounds)) + gap;
    }
    Size content = sizeAlong(_direction, total, lengthAcross(_direction, largestItem(items)));
    const Size room = roomIn(viewPort, padding, content);
    content = {stretchesWidth ? room.width : content.width, stretchesHeight ? room.height : content.height};
    // Content larger than the view port widens the area, so the space left for alignment does not
    // become negative and items do not start before the padding.
    const Size area = largerOf(room, content);

    Arrangement result{.cells = {}, .contentSize = padding.around(content)};
    result.cells.reserve(items.size());
    // Along the direction the items are aligned as one block; across it each is aligned on its
    // own.
    double next = isVertical ? alignedOffset(verticalAlign, area.height - total)
                             : alignedOffset(horizontalAlign, area.width - total);
    for (const Item& item : items) {
        const double width = stretchesWidth ? area.width : item.bounds.width;
        const double height = stretchesHeight ? area.height : item.bounds.height;
        const double x = isVertical ? alignedOffset(horizontalAlign, area.width - width) : next;
        const double y = isVertical ? next : alignedOffset(verticalAlign, area.height - height);
        // Only a justified dimension is flagged, so the caller leaves the item's other dimension
        // alone.
        result.cells.push_back({{padding.left + x, padding.top + y, width, height}, stretchesWidth, stretchesHeight});
        next += (isVertical ? height : width) + gap;
    }
    return result;
}

Layout::Arrangement TiledLayout::arrange(const std::vector<Item>& items, Size viewPort) const {
    const int count = static_cast<int>(items.size());
    const bool runsInRows = _lineDirection == Direction::Horizontal;
    const Size tile = largestItem(items);

    // Without pages there is no end to the lines.
    const Size bounds = roomIn(viewPort, padding, {NaN, NaN});
    // The length of a line has to be known first, since the number of lines follows from it. In an
    // unbounded room all items share one line, unless fewer are requested.
    const int perLine = tilesThatFit(lengthAlong(_lineDirection, bounds), lengthAlong(_lineDirection, tile), gap,
                                     runsInRows ? requestedColumnCount : requestedRowCount, count);
    const int allLines = std::max(groupsOf(count, perLine), 1);
    const int lines = !paging ? allLines
                              : tilesThatFit(lengthAcross(_lineDirection, bounds), lengthAcross(_lineDirection, tile),
                                             gap, runsInRows ? requestedRowCount : requestedColumnCount, allLines);
    const Size grid = sizeAlong(_lineDirection, perLine, lines);
    // Counts whole tiles, even if the last line is not full, and drops the gap after the last one:
    // 3 tiles of 100 with gaps of 10 are 320 wide.
    const Size block{grid.width * (tile.width + gap) - gap, grid.height * (tile.height + gap) - gap};
    const Size room = roomIn(viewPort, padding, block);
    const Size page = padding.around(paging ? room : block);
    const Point origin{padding.left + alignedOffset(horizontalAlign, std::max(room.width - block.width, 0.0)),
                       padding.top + alignedOffset(verticalAlign, std::max(room.height - block.height, 0.0))};
    // Without paging this falls to the vertical step, which does no harm: one page then has a
    // place for every item, so the step is multiplied by zero.
    const Point pageStep = paging == Direction::Horizontal ? Point{page.width, 0} : Point{0, page.height};

    const int perPage = perLine * lines;
    const Point lastPage = pageStep * std::max(groupsOf(count, perPage) - 1, 0);
    Arrangement result{.cells = {}, .contentSize = {lastPage.x + page.width, lastPage.y + page.height}};
    for (int index = 0; index < count; ++index) {
        // The size carries a column and a row here, not lengths. With 3 tiles in a row and 2 rows
        // on a page, index 10 is in column 1, and 10 % 6 / 3 = 1 gives row 1, on page 10 / 6 = 1.
        const Size place = sizeAlong(_lineDirection, index % perLine, index % perPage / perLine);
        const Size size = sizeOf(items[index].bounds);
        const Point inPage{
            place.width * (tile.width + gap) + alignedOffset(tileHorizontalAlign, tile.width - size.width),
            place.height * (tile.height + gap) + alignedOffset(tileVerticalAlign, tile.height - size.height)};
        const Point at = origin + pageStep * (index / perPage) + inPage;
        result.cells.push_back({{at.x, at.y, size.width, size.height}});
    }
    return result;
}

// Two passes are needed, because far and centre anchors can be resolved only once the room is
// known, and an open dimension takes its room from the neediest item.
Layout::Arrangement AnchorLayout::arrange(const std::vector<Item>& items, Size viewPort) const {
    Size needed;
    for (const Item& item : items) {
        const auto [x, y] = anchoredAxes(item);
        needed = largerOf(needed, {x.neededRoom(), y.neededRoom()});
    }
    const Size room = roomIn(viewPort, padding, needed);

    Arrangement result{.cells = {}, .contentSize = padding.around(room)};
    for (const Item& item : items) {
        auto [x, y] = anchoredAxes(item);
        // Item positions count from the container's edge, but fitting works inside the padding.
        // With a padding of 10, a free item at 30 becomes 20 here and returns to 30 in its cell.
        x.start -= padding.left;
        y.start -= padding.top;
        x.fitInto(room.width);
        y.fitInto(room.height);
        result.cells.push_back(
            {{padding.left + x.start, padding.top + y.start, x.length, y.length}, x.isStretched(), y.isStretched()});
    }
    return result;
}

} // namespace platform
