/*
 * Turns rows, cells and splits into named rectangles and keeps track of the content area that they
 * leave free. `distribute` settles the lengths, `buildStructure` walks down the rows, `addRowInfo`
 * walks across the cells, and each named cell ends in `set`, which stores it and cuts it out of
 * the content. `getRect` reads the table back as the union of names, so an area must be set before
 * another structure can be built inside it. Names are unique: `add` throws on a second use.
 */
#include "vantor/display/layout/GUIDesigner.h"

#include "platform/device/Device.h"
#include "platform/ui/Control.h"

namespace vantor {

namespace {

/// The final length of each row or cell in a frame of length `room`.
template <class Item>
std::vector<double> distribute(const std::vector<Item>& items, double Item::*length, double room, bool useRatio) {
    // NaN marks a flexible length. It counts as 0 in the total and takes an equal share of what
    // the fixed lengths leave.
    double fixedTotal = 0;
    int flexibleCount = 0;
    for (const Item& item : items) {
        fixedTotal += orElse(item.*length, 0);
        flexibleCount += std::isnan(item.*length) ? 1 : 0;
    }
    // Scaling applies only when nothing is flexible, as a flexible item would fill the room
    // anyway. Fixed lengths 30 and 60 in a room of 180 give a ratio of 2, hence 60 and 120.
    const double ratio = useRatio && flexibleCount == 0 ? room / fixedTotal : 1;

    std::vector<double> lengths;
    for (const Item& item : items) {
        // In a room of 100, the lengths 40, NaN and NaN become 40, 30 and 30.
        lengths.push_back(std::isnan(item.*length) ? (room - fixedTotal) / flexibleCount : item.*length * ratio);
    }
    return lengths;
}

/// The numbered pieces of a split and the gaps between them, along either axis.
std::vector<LayoutCell> splitCells(const std::string& name, std::size_t amount, double length, double gap) {
    std::vector<LayoutCell> pieces;
    // An amount of 0 still makes one piece, but without the outer margins that an amount of 1
    // gets.
    for (std::size_t index = 0; index < std::max<std::size_t>(amount, 1); ++index) {
        pieces.push_back({GUIDesigner::partName(name, index), length});
    }
    const double margin = amount == 1 ? gap : 0;
    // Only the cells are used, so the row height is a mere placeholder.
    return spacedRow(NaN, pieces, gap, margin, margin).cells;
}

/// Along one axis, takes an area that lies off the centre line away from its side of the content.
void cutAxis(double& contentStart, double& contentLength, double start, double length, double thickness,
             double center) {
    const double end = start + length;
    // An area across the centre line belongs to neither side, so this axis is left alone. A header
    // over the full width thus takes nothing from the content's width, only from its height.
    if (start <= center && center < end && thickness > 0) {
        return;
    }
    // The midpoint decides the side. With content from 0 to 100 and the centre at 50, an area from
    // 80 to 100 shortens the content to 80. One from 0 to 20 moves its start to 20 and takes 20
    // off the length, so the far edge stays put.
    if (start + length / 2 >= center) {
        contentLength = std::min(contentLength, start - contentStart);
    } else if (end > contentStart) {
        contentLength -= end - contentStart;
        contentStart = end;
    }
}

bool covers(const Rectangle& outer, const Rectangle& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

} // namespace

GUIDesigner::GUIDesigner(double x, double y, double width, double height)
    : _bounds{x, y, width, height}, _content(_bounds) {}

Ref<GUIDesigner> GUIDesigner::createGUI(double x, double y, double width, double height, const Resize& padding) {
    const Rectangle area = padding.shrink({x, y, width, height});
    return make<GUIDesigner>(area.x, area.y, area.width, area.height);
}

Ref<GUIDesigner> GUIDesigner::createScreenGUI(double leftPadding, double topPadding, double rightPadding,
                                              double bottomPadding) {
    const Size stage = stageSize();
    return createGUI(0, 0, stage.width, stage.height, {leftPadding, topPadding, rightPadding, bottomPadding});
}

Ref<GUIDesigner> GUIDesigner::createCenterGUI(double width, double height, double offsetX, double offsetY) {
    return createGUI(calculatePadding(true, width) + offsetX, calculatePadding(false, height) + offsetY, width, height);
}

double GUIDesigner::calculatePadding(bool isWidth, double maxSize, double padding1, double padding2) {
    // The result is negative for a block larger than the stage: 800 on a stage of 600 gives -100,
    // which lets it hang over both edges equally.
    return ((isWidth ? stageSize().width : stageSize().height) - maxSize - padding1 - padding2) / 2;
}

LayoutRow GUIDesigner::buildEmptyRow(double height, const std::string& name) {
    // Without cells the row sets no area and only moves the following rows down.
    return name.empty() ? LayoutRow{height} : LayoutRow{height, {{name}}};
}

LayoutRow GUIDesigner::buildSimpleRow(double height, std::vector<LayoutCell> cells) {
    return {height, std::move(cells)};
}

LayoutRow GUIDesigner::buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                       const std::vector<LayoutCell>& cells) {
    return spacedRow(height, cells, NaN, leftPadding, rightPadding);
}

LayoutRow GUIDesigner::buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                               const AreaNames& names) {
    return spacedRow(height, cellsOfWidth(names, NaN), gap, leftPadding, rightPadding);
}

std::string GUIDesigner::partName(std::string_view name, std::size_t index) {
    return fmt::format("{}_{}", name, index);
}

GUIDesigner* GUIDesigner::set(const std::string& name, const Rectangle& rect, const Resize& resize) {
    const Rectangle area = resize.applyTo(rect);
    // `add` goes first, so a duplicate name throws before the content is cut.
    add(name, area);
    cutContent(area);
    return this;
}

void GUIDesigner::setContent(const std::string& name, const Resize& resize) {
    const Rectangle area = resize.applyTo(_content);
    add(name, area);
    // The area is stored without a cut, since it is the content. Areas set after the lock still
    // enter the table but no longer shrink it.
    _content = area;
    isContentLocked = true;
}

void GUIDesigner::add(const std::string& name, const Rectangle& area) {
    if (!_areas.emplace(name, area).second) {
        throw Error("Duplicate gui designer name: " + name);
    }
}

void GUIDesigner::cutContent(const Rectangle& area) {
    // An area over the whole content, such as a background, takes nothing from it.
    if (isContentLocked || covers(area, _content)) {
        return;
    }
    // The centre is that of the fixed bounds, so the side an area counts to does not shift while
    // the content shrinks.
    const Point center = _bounds.center();
    cutAxis(_content.x, _content.width, area.x, area.width, area.height, center.x);
    cutAxis(_content.y, _content.height, area.y, area.height, area.width, center.y);
}

const Rectangle* GUIDesigner::get(std::string_view name) const {
    const auto found = _areas.find(name);
    return found == _areas.end() ? nullptr : &found->second;
}

Rectangle GUIDesigner::lookUp(const std::string& name) const {
    // This name is tested before the table, so an area stored under it is not found here.
    if (name == CURRENT_SCREEN) {
        const ScreenInfo& screen = Device::current().screen;
        return {0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
    }
    if (const Rectangle* area = get(name)) {
        return *area;
    }
    throw Error("No such label: " + name);
}

Rectangle GUIDesigner::getRect(const AreaNames& names, const Resize& resize) const {
    Rectangle span = names.empty() ? _bounds : Rectangle{};
    for (const std::string& name : names) {
        span = unionOf(span, lookUp(name));
    }
    // The resize acts once on the whole union, not on each area.
    return resize.applyTo(span);
}

GUIDesigner* GUIDesigner::buildStructure(const std::vector<LayoutRow>& rows, const AreaNames& names,
                                         const Resize& resize, bool useRatio) {
    // The frame is computed before any row is set, so `names` can refer only to areas that exist
    // already.
    const Rectangle frame = getRect(names, resize);
    const std::vector<double> heights = distribute(rows, &LayoutRow::height, frame.height, useRatio);
    double top = frame.y;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The resize is already in the frame, so an empty one is passed on to keep it from being
        // applied twice.
        addRowInfo(top, heights[index], rows[index].cells, &frame, {}, useRatio);
        top += heights[index];
    }
    return this;
}

void GUIDesigner::addRowInfo(double y, double rowHeight, const std::vector<LayoutCell>& cells, const Rectangle* rect,
                             const Resize& resize, bool useRatio) {
    // Only the left edge and width of the frame matter here. The vertical place comes from `y` and
    // `rowHeight`.
    const Rectangle frame = resize.applyTo(rect ? *rect : _bounds);
    const std::vector<double> widths = distribute(cells, &LayoutCell::width, frame.width, useRatio);
    double left = frame.x;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // A spacer takes up width but no name, so it can occur many times without a duplicate
        // error.
        if (cells[index].name != SPACE) {
            set(cells[index].name, {left, y, widths[index], rowHeight});
        }
        left += widths[index];
    }
}

GUIDesigner* GUIDesigner::splitVertical(const std::string& name, int amount, double height, double gap,
                                        const AreaNames& names, const Resize& resize, bool useRatio) {
    std::vector<LayoutRow> rows;
    // A negative amount yields no rows. Converted to the unsigned parameter of `splitCells`, it
    // would become a huge count.
    if (amount >= 0) {
        for (const LayoutCell& piece : splitCells(name, amount, height, gap)) {
            // `splitCells` works along either axis, so the width of a piece serves as the height
            // of a row here.
            rows.push_back(buildEmptyRow(piece.width, piece.name));
        }
    }
    return buildStructure(rows, names, resize, useRatio);
}

GUIDesigner* GUIDesigner::splitHorizontal(const std::string& name, std::size_t amount, double width, double gap,
                                          const AreaNames& names, const Resize& resize, bool useRatio) {
    return buildStructure({{NaN, splitCells(name, amount, width, gap)}}, names, resize, useRatio);
}

GUIDesigner* GUIDesigner::merge(const GUIDesigner& other) {
    // Each area also cuts this designer's content. A shared name throws, with the areas that sort
    // before it already added.
    for (const auto& [name, area] : other._areas) {
        set(name, area);
    }
    return this;
}

Ref<GUIDesigner> GUIDesigner::clone(GUIDesigner* out) const {
    Ref<GUIDesigner> copy = out ? Ref<GUIDesigner>(out) : createGUI(x(), y(), width(), height());
    for (const auto& [name, area] : _areas) {
        // Direct assignment overwrites an area of the same name where `set` would throw, and it
        // leaves the content of the copy uncut.
        copy->_areas[name] = area;
    }
    return copy;
}

Resize GUIDesigner::getResize(double left, double top, double right, double bottom) {
    return {left, top, right, bottom};
}

Resize GUIDesigner::getResizeWithRatio(const AreaNames& names, double hStart, double hEnd, double vStart,
                                       double vEnd) const {
    return Resize::keeping(getRect(names), hStart, hEnd, vStart, vEnd);
}

Resize GUIDesigner::getResizeWithOffset(double offsetX, double offsetY) {
    // Opposite insets on facing sides move a box without changing its size.
    return {offsetX, offsetY, -offsetX, -offsetY};
}

Resize GUIDesigner::getResizeWithInflate(double dx, double dy) {
    return {dx, dy, dx, dy};
}

double GUIDesigner::getTabletMultiplier(Size fullScreen, double multiplier) const {
    constexpr double STEP = 0.5;
    // For bounds of 1000 by 700 on a screen of 1600 by 1200, 2 leaves a width of only 800, while
    // 1.5 leaves about 1067 by 800 and is returned. The result does not go below 0.5, even if the
    // bounds do not fit then.
    while (multiplier > STEP &&
           (fullScreen.width / multiplier < width() || fullScreen.height / multiplier < height())) {
        multiplier -= STEP;
    }
    return std::max(multiplier, STEP);
}

} // namespace vantor
