#pragma once

#include "vantor/display/layout/LayoutRow.h"
#include "vantor/display/layout/Resize.h"

#include <map>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace vantor {

/// Named cells in rows of fixed sizes, placed at the top, in the middle or at the bottom of the stage. It is the
/// simpler sibling of `GUIDesigner`: nothing in it is flexible, and nothing is cut to whole units.
class GridStructure {
public:
    static constexpr const char* SPACE = LayoutCell::SPACE;

    explicit GridStructure(bool isVerticalCenter = false, double topPadding = 0, double bottomPadding = 0)
        : isVerticalCenter(isVerticalCenter), _topPadding(topPadding), _bottomPadding(bottomPadding) {}

    static GridStructure buildStructure(const std::vector<LayoutRow>& rows, bool isVerticalCenter = false,
                                        double topPadding = 0, double bottomPadding = 0);
    /// A spacer row; a name marks it with a cell of no width.
    static LayoutRow buildEmptyRow(double height, const std::string& labelName = {});
    static LayoutRow buildSimpleRow(double height, std::vector<LayoutCell> cells);
    /// Spreads the cells over the width of the stage.
    static LayoutRow buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                     const std::vector<LayoutCell>& cells);
    /// Divides the width of the stage among the names.
    static LayoutRow buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                             const AreaNames& cellNames);

    double width() const { return _size.width; }
    double height() const { return _size.height; }

    /// Appends a row; a cell replaces an earlier one of its name.
    void addRowInfo(double rowHeight, const std::vector<LayoutCell>& cellData = {});
    /// Throws when the name is taken.
    void addCellInfo(const std::string& key, const Rectangle& rect);
    void merge(const GridStructure& structure);

    /// The cell relative to the grid, or null. Every other query answers in the coordinates of the stage.
    const Rectangle* get(std::string_view cellName) const;
    Point getPoint(const std::string& cellName) const;
    Rectangle getRect(const AreaNames& cellNames, const Resize& padding = {}) const;
    DisplayObject* setPointTo(const std::string& cellName, DisplayObject* object, const Resize& padding = {}) const;
    DisplayObject* setSizeTo(const AreaNames& cellNames, DisplayObject* object, const Resize& padding = {}) const;
    DisplayObject* setRectTo(const AreaNames& cellNames, DisplayObject* object, const Resize& padding = {}) const;

    static Resize getPadding(double left = 0, double top = 0, double right = 0, double bottom = 0);
    /// The insets that keep the given fractions (0 to 1) of the cells.
    Resize getPaddingWithPercent(const AreaNames& cellNames, double hFromPercent = 0, double hToPercent = 1,
                                 double vFromPercent = 0, double vToPercent = 1) const;
    static Resize getPaddingWithOffset(double offsetX = 0, double offsetY = 0);

    /// Gives the container (by default a new sprite) the grid's size, then the children.
    Ref<DisplayObjectContainer> createSprite(const std::vector<DisplayObject*>& children = {},
                                             DisplayObjectContainer* container = nullptr) const;
    /// Stretches the object (by default the theme's panel background) over the grid.
    Ref<DisplayObject> createBackground(const Resize& padding = {}, DisplayObject* displayObject = nullptr) const;

    bool isVerticalCenter;
    /// Counts only while the grid is not centred.
    bool isBottomDocked = false;

private:
    double adjustY() const;
    Rectangle lookUp(const std::string& cellName) const;

    Size _size;
    double _topPadding;
    double _bottomPadding;
    std::map<std::string, Rectangle, std::less<>> _cells;
};

} // namespace vantor
