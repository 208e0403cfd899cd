#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Placement.h"

#include <vector>

namespace platform {

/// Distances that tie a child of an anchor layout to the edges or the centre of its container. NaN ties nothing;
/// two opposite edges stretch the child.
struct Anchors {
    double top = NaN;
    double right = NaN;
    double bottom = NaN;
    double left = NaN;
    double horizontalCenter = NaN;
    double verticalCenter = NaN;

    static Anchors fill() { return {.top = 0, .right = 0, .bottom = 0, .left = 0}; }
    static Anchors centered() { return {.horizontalCenter = 0, .verticalCenter = 0}; }
};

/// Works out where the items of a container or the rows of a list go. It is pure geometry: a list asks it about
/// rows that have no renderer. After changing a layout that is in use, invalidate its container.
class Layout : public virtual Object {
public:
    struct Item {
        Rectangle bounds;
        Anchors anchors = {};
    };

    struct Cell {
        Rectangle bounds;
        /// Whether the item is to be given the cell's width and height.
        bool setsWidth = false;
        bool setsHeight = false;
    };

    struct Arrangement {
        std::vector<Cell> cells;
        /// What there is to scroll over.
        Size contentSize;
    };

    Insets padding;

    /// A dimension of `viewPort` is NaN when the container takes it from the content.
    virtual Arrangement arrange(const std::vector<Item>& items, Size viewPort) const = 0;
    /// Whether a list has to measure each of its rows, rather than take the first for all.
    virtual bool measuresEachItem() const { return false; }
};

/// What the layouts that line their items up have in common.
class AlignedLayout : public Layout {
public:
    double gap = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// One item after the other.
class LinearLayout : public AlignedLayout {
public:
    explicit LinearLayout(Direction direction) : _direction(direction) {}

    bool hasVariableItemDimensions = false;

    Arrangement arrange(const std::vector<Item>& items, Size viewPort) const override;
    bool measuresEachItem() const override { return hasVariableItemDimensions; }

private:
    Direction _direction;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};

/// Tiles as large as the largest item, filling one line after the other, and optionally one page after the other.
class TiledLayout : public AlignedLayout {
public:
    /// `lineDirection` is the direction in which a line of tiles runs.
    explicit TiledLayout(Direction lineDirection) : _lineDirection(lineDirection) {}

    /// The direction in which pages of the view port's size follow each other.
    std::optional<Direction> paging;
    /// Of an item within its tile.
    HorizontalAlign tileHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign tileVerticalAlign = VerticalAlign::Middle;
    /// The most tiles on a page; 0 is as many as fit.
    int requestedColumnCount = 0;
    int requestedRowCount = 0;

    Arrangement arrange(const std::vector<Item>& items, Size viewPort) const override;

private:
    Direction _lineDirection;
};

class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(Direction::Horizontal) {}
};

class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(Direction::Vertical) {}
};

/// Places each item by its anchors, and leaves one without any where it is.
class AnchorLayout : public Layout {
public:
    Arrangement arrange(const std::vector<Item>& items, Size viewPort) const override;
};

} // namespace platform
