/*
 * Turns arrow presses into scrolling and keeps the arrows' visibility in line with where the list
 * stands. A press goes through preHandler or nextHandler to step, which reads the position along
 * the active direction from travel and scrolls by page or by distance. Scrolling, drawing and
 * enabling all lead to showIcons, which asks canStep about each arrow. The scroll policies are the
 * only record of the direction, so setStyle and the direction tests must agree on them.
 */
#include "vantor/display/components/DrillDownList.h"

#include "vantor/data/lists/SimpleListItemData.h"

namespace vantor {

namespace {

constexpr double FREE_STEP_SECONDS = 0.5;
/// Within this fraction of a row of its end, a freely scrolling list counts as being there.
constexpr double END_TOLERANCE = 0.25;

} // namespace

/// Where the list stands along the direction in which it scrolls.
struct DrillDownList::Travel {
    int page;
    int pageCount;
    double position;
    double maxPosition;
    double rowLength;
    double viewLength;
};

DrillDownList::DrillDownList(DisplayObject* preIcon, DisplayObject* nextIcon, double width, double height)
    : _preIcon(preIcon), _nextIcon(nextIcon) {
    for (const auto& [arrow, handler] :
         {std::pair{preIcon, &DrillDownList::preHandler}, std::pair{nextIcon, &DrillDownList::nextHandler}}) {
        if (arrow) {
            arrow->setWidth(width);
            arrow->setHeight(height);
            arrow->addEventListener(Event::TRIGGERED, this, handler);
        }
    }
    // Without arrows the scroll policies stay as the base list set them.
    if (preIcon || nextIcon) {
        setStyle();
    }
}

void DrillDownList::setStyle(std::string_view style) {
    if (style != Style::HORIZONTAL && style != Style::VERTICAL) {
        throw ArgumentError();
    }
    setHorizontalScrollPolicy(style == Style::HORIZONTAL ? ScrollPolicy::On : ScrollPolicy::Off);
    setVerticalScrollPolicy(style == Style::VERTICAL ? ScrollPolicy::On : ScrollPolicy::Off);
}

void DrillDownList::setIsEnabled(bool value) {
    List::setIsEnabled(value);
    showIcons();
}

void DrillDownList::setIsListItemEnable(bool value) {
    if (std::exchange(_isListItemEnable, value) == value || !dataProvider()) {
        return;
    }
    for (Object* item : dataProvider()->items()) {
        if (auto* row = as<IListItemData>(item)) {
            row->setEnabled(value);
        }
    }
    invalidateData();
}

DrillDownList::Travel DrillDownList::travel() const {
    if (isHorizontal()) {
        return {horizontalPageIndex(),         horizontalPageCount(),  horizontalScrollPosition(),
                maxHorizontalScrollPosition(), horizontalScrollStep(), contentArea().width};
    }
    return {verticalPageIndex(),         verticalPageCount(),  verticalScrollPosition(),
            maxVerticalScrollPosition(), verticalScrollStep(), contentArea().height};
}

void DrillDownList::step(int direction) {
    if (!isHorizontal() && !isVertical()) {
        return;
    }
    const Travel now = travel();
    if (snapToPages()) {
        // Adding the count keeps the sum from going negative: with 5 pages, back from 0 gives (0 -
        // 1 + 5) % 5 = 4, and forward from 4 gives 0. The lower bound of 1 avoids a division by
        // zero when there are no pages.
        const int page = (now.page + direction + now.pageCount) % std::max(now.pageCount, 1);
        scrollToPageIndex(isHorizontal() ? page : horizontalPageIndex(), isHorizontal() ? verticalPageIndex() : page);
    } else {
        // With a view of 400 and a gap of 50, a step forward from 100 aims at 450; if the list
        // ends at 300, it stops there.
        const double target = std::clamp(now.position + direction * (now.viewLength - scrollGap), 0.0, now.maxPosition);
        scrollToPosition(isHorizontal() ? target : NaN, isHorizontal() ? NaN : target, FREE_STEP_SECONDS);
    }
}

void DrillDownList::scrollToPageIndex(int horizontalIndex, int verticalIndex, double animationDuration) {
    List::scrollToPageIndex(horizontalIndex, verticalIndex, animationDuration);
    // Selection sits in this override, so it follows page turns made by the arrows as well as
    // direct calls.
    if (autoSelection && snapToPages()) {
        setSelectedIndex(isHorizontal() ? horizontalIndex : verticalIndex);
        showIcons();
    }
}

bool DrillDownList::canStep(int direction) const {
    // Tested first, so that a disabled list hides its arrows even when it loops or autoHideIcon is
    // off.
    if (!isEnabled()) {
        return false;
    }
    if ((isLoop && snapToPages()) || !autoHideIcon) {
        return true;
    }
    if (!isHorizontal() && !isVertical()) {
        return false;
    }
    const Travel now = travel();
    if (snapToPages()) {
        return direction < 0 ? now.page > 0 : now.page < now.pageCount - 1;
    }
    // With rows 40 long the margin is 10: the back arrow is hidden at position 8 and visible at
    // 12.
    return (direction < 0 ? now.position : now.maxPosition - now.position) > END_TOLERANCE * now.rowLength;
}

void DrillDownList::showIcons() {
    if (_preIcon) {
        _preIcon->setVisible(canStep(-1));
    }
    if (_nextIcon) {
        _nextIcon->setVisible(canStep(1));
    }
}

void DrillDownList::onCreated() {
    List::onCreated();
    // Scrolling moves the rows without drawing the list again.
    addEventListener(Event::SCROLL, this, &DrillDownList::showIcons);
}

void DrillDownList::draw() {
    // The base draws first, so that the arrows are placed by the size it leaves.
    List::draw();
    if (autoIconPosition) {
        placeArrow(_preIcon, -1);
        placeArrow(_nextIcon, 1);
    }
    showIcons();
}

void DrillDownList::placeArrow(DisplayObject* arrow, int direction) {
    if (!arrow || !parent()) {
        return;
    }
    // Offset from the list's centre to the arrow's centre. For a horizontal list at x 100, 300
    // wide, with iconOffsetX 10, the arrows' centres land at 90 and 410, each 10 outside its edge.
    const Point fromCenter = isHorizontal() ? Point{direction * (width() / 2 + iconOffsetX), iconOffsetY}
                                            : Point{iconOffsetX, direction * (height() / 2 + iconOffsetY)};
    arrow->setPosition(x() + (width() - arrow->width()) / 2 + fromCenter.x,
                       y() + (height() - arrow->height()) / 2 + fromCenter.y);
    if (arrow->parent() == parent()) {
        // Moves the arrow to the end of the child list, above its siblings; addChild in the other
        // branch is for an arrow that has another parent or none.
        parent()->setChildIndex(arrow, parent()->numChildren() - 1);
    } else {
        parent()->addChild(arrow);
    }
}

} // namespace vantor
