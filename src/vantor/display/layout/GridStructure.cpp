/*
 * Computes fixed layouts: rows stack downward, cells run left to right, and the resulting
 * rectangles are kept by name for placing display objects. The static builders turn widths, gaps
 * and the stage width into rows, which buildStructure feeds in order to addRowInfo. Cells are
 * stored relative to the grid, and lookUp works out the vertical shift afresh, so its answers
 * follow later changes of stage height, added rows and docking flags. Row widths, in contrast, are
 * fixed when a row is built.
 */
#include "vantor/display/layout/GridStructure.h"

#include "platform/display/Engine.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

GridStructure GridStructure::buildStructure(const std::vector<LayoutRow>& rows, bool isVerticalCenter,
                                            double topPadding, double bottomPadding) {
    GridStructure grid(isVerticalCenter, topPadding, bottomPadding);
    for (const LayoutRow& row : rows) {
        grid.addRowInfo(row.height, row.cells);
    }
    return grid;
}

LayoutRow GridStructure::buildEmptyRow(double height, const std::string& labelName) {
    return labelName.empty() ? LayoutRow{height} : LayoutRow{height, {{labelName, 0}}};
}

LayoutRow GridStructure::buildSimpleRow(double height, std::vector<LayoutCell> cells) {
    return {height, std::move(cells)};
}

LayoutRow GridStructure::buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                         const std::vector<LayoutCell>& cells) {
    // On a stage 800 wide with paddings of 50, three cells of 100 leave 400, so each of the two
    // gaps is 200. A single cell gets no gap and stays at the left padding. Cells wider than the
    // room give a negative gap and overlap.
    double spare = mainStage()->stageWidth() - leftPadding - rightPadding;
    for (const LayoutCell& cell : cells) {
        spare -= cell.width;
    }
    return spacedRow(height, cells, cells.size() > 1 ? spare / (cells.size() - 1) : 0, leftPadding);
}

LayoutRow GridStructure::buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                                 const AreaNames& cellNames) {
    // As a double, the count lets `count - 1` go below zero when there are no names, where size_t
    // would wrap. With a stage of 800, paddings of 50, a gap of 20 and three names, the room is
    // 660 and each cell gets 220.
    const auto count = static_cast<double>(cellNames.size());
    const double room = mainStage()->stageWidth() - leftPadding - rightPadding - (count - 1) * gap;
    return spacedRow(height, cellsOfWidth(cellNames, room / count), gap, leftPadding);
}

void GridStructure::addRowInfo(double rowHeight, const std::vector<LayoutCell>& cellData) {
    double left = 0;
    for (const LayoutCell& cell : cellData) {
        if (cell.name != SPACE) {
            _cells[cell.name] = {left, _size.height, cell.width, rowHeight};
        }
        left += cell.width;
    }
    _size = {std::max(_size.width, left), _size.height + rowHeight};
}

void GridStructure::addCellInfo(const std::string& key, const Rectangle& rect) {
    if (!_cells.emplace(key, rect).second) {
        throw Error();
    }
}

// Copies the cells with their grid-relative positions but leaves the size alone, so they take on
// this grid's vertical shift. A name that both grids hold throws, and the cells copied before it
// stay.
void GridStructure::merge(const GridStructure& structure) {
    for (const auto& [name, cell] : structure._cells) {
        addCellInfo(name, cell);
    }
}

double GridStructure::adjustY() const {
    if (!isVerticalCenter && !isBottomDocked) {
        return _topPadding;
    }
    // With a stage 600 high, a grid of 100 and paddings of 20 and 40, this is 460. A bottom-docked
    // grid starts there, a centred one at 240, halfway between 20 and 460.
    const double lowest = mainStage()->stageHeight() - height() - _bottomPadding;
    return isVerticalCenter ? (_topPadding + lowest) / 2 : lowest;
}

const Rectangle* GridStructure::get(std::string_view cellName) const {
    const auto found = _cells.find(cellName);
    return found == _cells.end() ? nullptr : &found->second;
}

Rectangle GridStructure::lookUp(const std::string& cellName) const {
    const Rectangle* cell = get(cellName);
    if (!cell) {
        throw Error("No such label: " + cellName);
    }
    return {cell->x, cell->y + adjustY(), cell->width, cell->height};
}

Point GridStructure::getPoint(const std::string& cellName) const {
    const Rectangle cell = lookUp(cellName);
    return {cell.x, cell.y};
}

Rectangle GridStructure::getRect(const AreaNames& cellNames, const Resize& padding) const {
    Rectangle span;
    for (const std::string& name : cellNames) {
        // A lone label cell without width keeps its position here, because unionOf returns the
        // second area as it is when the first is empty.
        span = unionOf(span, lookUp(name));
    }
    return padding.shrink(span);
}

DisplayObject* GridStructure::setPointTo(const std::string& cellName, DisplayObject* object,
                                         const Resize& padding) const {
    const Rectangle area = getRect({cellName}, padding);
    object->setPosition(area.x, area.y);
    return object;
}

DisplayObject* GridStructure::setSizeTo(const AreaNames& cellNames, DisplayObject* object,
                                        const Resize& padding) const {
    const Rectangle area = getRect(cellNames, padding);
    object->setWidth(area.width);
    object->setHeight(area.height);
    return object;
}

DisplayObject* GridStructure::setRectTo(const AreaNames& cellNames, DisplayObject* object,
                                        const Resize& padding) const {
    fillArea(object, getRect(cellNames, padding));
    return object;
}

Resize GridStructure::getPadding(double left, double top, double right, double bottom) {
    return {left, top, right, bottom};
}

Resize GridStructure::getPaddingWithPercent(const AreaNames& cellNames, double hFromPercent, double hToPercent,
                                            double vFromPercent, double vToPercent) const {
    return Resize::keeping(getRect(cellNames), hFromPercent, hToPercent, vFromPercent, vToPercent);
}

Resize GridStructure::getPaddingWithOffset(double offsetX, double offsetY) {
    return {offsetX, offsetY, 0, 0};
}

Ref<DisplayObjectContainer> GridStructure::createSprite(const std::vector<DisplayObject*>& children,
                                                        DisplayObjectContainer* container) const {
    if (container) {
        container->setWidth(width());
        container->setHeight(height());
    }
    // A new sprite has no size of its own to set: it takes that of its children.
    Ref<DisplayObjectContainer> sprite = container ? container : make<Sprite>().get();
    for (DisplayObject* child : children) {
        sprite->addChild(child);
    }
    return sprite;
}

Ref<DisplayObject> GridStructure::createBackground(const Resize& padding, DisplayObject* displayObject) const {
    Ref<DisplayObject> background = displayObject ? displayObject : DefaultTheme::createGUIBackgroundFunc().get();
    // The area starts at 0, 0 in the grid's own coordinates, without the vertical shift that
    // setRectTo includes.
    fillArea(background, padding.shrink({0, 0, width(), height()}));
    return background;
}

} // namespace vantor
