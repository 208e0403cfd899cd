/*
 * Couples the dots to a list in both directions: the list's finished scrolls select a dot, and a
 * change of dot scrolls the list. The direction in which the tiles run decides whether the
 * horizontal or the vertical page figures count. It is set by createLayout(), or else read from
 * the list's own layout in bindTo().
 */
#include "vantor/display/components/PageIndicator.h"

namespace vantor {

Ref<TiledLayout> PageIndicator::createLayout(std::string_view layoutDirection, Direction scrollDirection) {
    Ref<TiledLayout> layout;
    if (layoutDirection == Style::HORIZONTAL) {
        _layoutDirection = Direction::Horizontal;
        layout = tiledRowsLayoutFactory();
    } else if (layoutDirection == Style::VERTICAL) {
        _layoutDirection = Direction::Vertical;
        layout = tiledColumnsLayoutFactory();
    } else {
        throw ArgumentError();
    }
    layout->paging = scrollDirection;
    layout->tileHorizontalAlign = HorizontalAlign::Left;
    layout->tileVerticalAlign = VerticalAlign::Top;
    return layout;
}

void PageIndicator::bindTo(List* list) {
    _list = list;
    list->setSnapToPages(true);
    list->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
    if (!list->itemLayout()) {
        throw Error("Need a layout before binding to page indicator.");
    }
    // A direction already set by createLayout() is kept, and the list's layout is examined only
    // without one.
    if (!_layoutDirection) {
        takeDirectionFrom(list->itemLayout());
    }

    // The page counts are read when the list reports its creation complete, so binding after that
    // event would leave the dots without a count.
    list->addEventListener(ControlEvent::CREATION_COMPLETE, this, [this, list] {
        setPageCount(alongLayout(list->horizontalPageCount(), list->verticalPageCount()));
    });
    list->addEventListener(ControlEvent::SCROLL_COMPLETE, this, [this, list] {
        setSelectedIndex(alongLayout(list->horizontalPageIndex(), list->verticalPageIndex()));
    });
    addEventListener(Event::CHANGE, this, &PageIndicator::turnList);
}

void PageIndicator::takeDirectionFrom(Layout* layout) {
    if (as<TiledRowsLayout>(layout)) {
        _layoutDirection = Direction::Horizontal;
    } else if (as<TiledColumnsLayout>(layout)) {
        _layoutDirection = Direction::Vertical;
    } else {
        trace("[WARNING] Layout cannot have paging.");
    }
}

int PageIndicator::alongLayout(int horizontal, int vertical) const {
    if (!_layoutDirection) {
        return 0;
    }
    return _layoutDirection == Direction::Horizontal ? horizontal : vertical;
}

void PageIndicator::turnList() {
    // The list is held weakly and may be gone by the time a dot is chosen.
    if (_list && _layoutDirection) {
        // The index goes to one axis and 0 to the other: page 2 gives (2, 0) for a horizontal
        // layout and (0, 2) for a vertical one.
        _list->scrollToPageIndex(alongLayout(selectedIndex(), 0), alongLayout(0, selectedIndex()));
    }
}

} // namespace vantor
