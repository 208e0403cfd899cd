/*
 * Measures and lays out a container through one shared pass, `arrangeChildren`. It validates the
 * children, hands their sizes and anchors to the layout and moves them into the cells that come
 * back. Measuring passes the explicit size and laying out passes the actual one, so children are
 * already moved while measuring.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

void LayoutGroup::setItemLayout(Layout* layout) {
    change(_layout, Ref<Layout>(layout));
}

void LayoutGroup::addAnchored(DisplayObject* child, const Anchors& anchors) {
    addChild(child);
    // Adding a child again replaces its anchors, and entries whose child no longer exists are
    // swept out on the way.
    std::erase_if(_anchors, [child](const auto& entry) { return !entry.first || entry.first == child; });
    _anchors.emplace_back(child, anchors);
}

void LayoutGroup::addChildAt(DisplayObject* child, int index) {
    Control::addChildAt(child, index);
    invalidate();
}

DisplayObject* LayoutGroup::removeChildAt(int index, bool dispose) {
    invalidate();
    return Control::removeChildAt(index, dispose);
}

Anchors LayoutGroup::anchorsOf(const DisplayObject* child) const {
    const auto found = std::ranges::find_if(_anchors, [child](const auto& entry) { return entry.first == child; });
    // Default anchors are all NaN, which an anchor layout reads as "leave it where it is".
    return found == _anchors.end() ? Anchors{} : found->second;
}

Size LayoutGroup::measure() {
    return arrangeChildren({explicitWidth(), explicitHeight()});
}

void LayoutGroup::layout() {
    // A second round also places what changed its height when the first one gave it a width.
    arrangeChildren(actualSize());
}

Size LayoutGroup::arrangeChildren(Size viewPort) {
    std::vector<DisplayObject*> placed;
    std::vector<Layout::Item> items;
    Size reach;
    // The copy keeps the loop valid should validating a child change the child list.
    for (DisplayObject* child : std::vector(children())) {
        // Only a control can opt out of the layout; other display objects take part as they are.
        if (const auto* control = as<Control>(child); !control || control->includeInLayout()) {
            const Size size = validatedSize(child);
            placed.push_back(child);
            items.push_back({{child->x(), child->y(), size.width, size.height}, anchorsOf(child)});
            reach = largerOf(reach, {child->x() + size.width, child->y() + size.height});
        }
    }
    if (!_layout) {
        return reach;
    }
    const Layout::Arrangement arrangement = _layout->arrange(items, viewPort);
    for (std::size_t index = 0; index < placed.size(); ++index) {
        placeInCell(placed[index], arrangement.cells[index]);
        // An item given a new width may come out at another height: a cell 20 high whose text
        // wraps to 40 asks for another round. Differences up to 0.01 count as rounding.
        if (std::abs(validatedSize(placed[index]).height - arrangement.cells[index].bounds.height) > 0.01) {
            invalidate();
        }
    }
    return arrangement.contentSize;
}

void placeInCell(DisplayObject* item, const Layout::Cell& cell) {
    item->setPosition(cell.bounds.x, cell.bounds.y);
    if (cell.setsWidth) {
        item->setWidth(cell.bounds.width);
    }
    if (cell.setsHeight) {
        item->setHeight(cell.bounds.height);
    }
}

} // namespace platform
