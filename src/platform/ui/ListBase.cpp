/*
 * Shows a long list with few renderers. Rows collected by the subclass get sizes, the layout turns
 * these into cells, and `fillRegion` gives renderers only to rows whose cells meet the visible
 * region. Renderers move between a map of active ones, keyed by row, and spares kept by row kind.
 * A change of the collection marks the rows stale and empties the cells, so nothing can be shown
 * until `arrangeViewPort` has run again.
 */
#include "platform/ui/ListBase.h"

#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

void ListBase::setItemLayout(Layout* layout) {
    if (change(_layout, Ref<Layout>(layout))) {
        // The old layout may have given them sizes.
        discardRenderers();
    }
}

void ListBase::setItemRendererFactory(ItemRendererFactory factory) {
    change(_itemRendererFactory, std::move(factory));
    // Otherwise spares made by the old factory would be handed out again.
    discardRenderers();
}

void ListBase::setIsSelectable(bool value) {
    _isSelectable = value;
    if (!value) {
        setSelectedItem(nullptr);
    }
}

void ListBase::setSelectedItem(Object* item) {
    // Goes through `rows()`, so an item added since the last draw is found as well. Null skips the
    // search and clears the selection.
    if (item && std::ranges::none_of(rows(), [item](const Row& row) { return row.item == item; })) {
        item = nullptr;
    }
    if (_selectedItem != item) {
        _selectedItem = item;
        // Renderers are updated before the event goes out, so that listeners see them in their new
        // state.
        forEachItemRenderer([item](ItemRenderer* renderer) { renderer->setIsSelected(renderer->data() == item); });
        dispatchEventWith(Event::CHANGE);
    }
}

void ListBase::setIsEnabled(bool value) {
    if (value != isEnabled()) {
        Scroller::setIsEnabled(value);
        invalidateData();
    }
}

void ListBase::invalidateData() {
    for (const auto& [row, renderer] : _activeRenderers) {
        bindRenderer(renderer.control, _rows[row]);
    }
    // Sizes recorded for the old values may no longer hold, so the rows are measured anew.
    _measuredSizes.clear();
    invalidate();
}

void ListBase::redrawItem(const Object* item) {
    for (const auto& [row, renderer] : _activeRenderers) {
        if (_rows[row].item == item) {
            bindRenderer(renderer.control, _rows[row]);
        }
    }
}

ItemRenderer* ListBase::itemToItemRenderer(const Object* item) const {
    ItemRenderer* found = nullptr;
    forEachItemRenderer([&](ItemRenderer* renderer) { found = renderer->data() == item ? renderer : found; });
    return found;
}

void ListBase::forEachItemRenderer(const std::function<void(ItemRenderer*)>& visit) const {
    // Visits a copy: `visit` may lead to code that recycles renderers, and the copied references
    // keep each control alive meanwhile.
    for (const auto& [row, renderer] : std::map(_activeRenderers)) {
        if (renderer.kind == RowKind::Item) {
            visit(as<ItemRenderer>(renderer.control));
        }
    }
}

int ListBase::rendererCount() const {
    return viewPort()->numChildren();
}

void ListBase::switchCollection(EventDispatcher* previous, EventDispatcher* next) {
    if (previous) {
        previous->removeEventListeners({}, this);
    }
    if (next) {
        next->addEventListener(CollectionEvent::RESET, this, &ListBase::onReset);
        next->addEventListener(CollectionEvent::CHANGE, this, &ListBase::onRowsChanged);
        next->addEventListener(CollectionEvent::UPDATE_ITEM, this,
                               [this](Event& event) { onItemUpdated(event.data.toInt()); });
    }
    onReset();
}

void ListBase::onReset() {
    _requestedRow.reset();
    scrollToPosition(0, 0);
    _areRowsStale = true;
    // Recycling comes before the selection is cleared, so no renderer still bound to an old row is
    // told about it.
    recycleAll();
    setSelectedItem(nullptr);
}

void ListBase::onRowsChanged() {
    _areRowsStale = true;
    recycleAll();
    // Selecting the same item again looks it up in the new rows. If it is still there nothing
    // happens; if it is gone, the selection is cleared and "change" goes out.
    setSelectedItem(_selectedItem);
}

const std::vector<ListBase::Row>& ListBase::rows() {
    // Collects once after each change, however often the rows are asked for.
    if (std::exchange(_areRowsStale, false)) {
        _rows = collectRows();
    }
    return _rows;
}

void ListBase::scrollToRow(int row, double duration) {
    // Waits for the next draw because the row's cell may not be known yet. A later request
    // replaces an earlier one.
    _requestedRow = {row, duration};
    invalidate();
}

Size ListBase::arrangeViewPort(Size window) {
    if (!_layout) {
        const Ref<VerticalLayout> layout = make<VerticalLayout>();
        layout->horizontalAlign = HorizontalAlign::Justify;
        // A row that is taller than the first must not reach into the next.
        layout->hasVariableItemDimensions = true;
        _layout = layout;
    }
    _windowSize = window;
    arrangeRows();
    // A NaN in either dimension means the list is still being measured. The request is then kept
    // for a pass with a real window.
    if (!std::isnan(window.width + window.height)) {
        scrollToRequestedRow();
    }
    return _arrangement.contentSize;
}

void ListBase::arrangeRows() {
    std::map<RowKind, Size> typicalSizes;
    std::vector<Layout::Item> items;
    // The call to `rows()` also refreshes `_rows`, which the loop below reads directly.
    items.reserve(rows().size());
    for (int row = 0; row < static_cast<int>(_rows.size()); ++row) {
        // The first row of each kind gets a renderer and is measured; its size stands for the rows
        // of that kind without a measured size. A thousand unmeasured item rows thus cost one
        // renderer here.
        const auto [typical, isFirstOfKind] = typicalSizes.try_emplace(_rows[row].kind);
        if (isFirstOfKind) {
            typical->second = validatedSize(rendererFor(row));
        }
        const auto measured = _measuredSizes.find(row);
        const Size size = measured == _measuredSizes.end() ? typical->second : measured->second;
        items.push_back({{0, 0, size.width, size.height}});
    }
    _typicalItemSize = typicalSizes[RowKind::Item];
    _arrangement = _layout->arrange(items, _windowSize);
}

void ListBase::scrollToRequestedRow() {
    // Taking the request out first means that one for a row out of range is dropped rather than
    // tried at every draw.
    const auto request = std::exchange(_requestedRow, std::nullopt);
    if (!request || request->first < 0 || request->first >= static_cast<int>(_arrangement.cells.size())) {
        return;
    }
    const Point middle = _arrangement.cells[request->first].bounds.center();
    // A row centred at 500 in a window 200 high scrolls to 400.
    scrollToPosition(middle.x - _windowSize.width / 2, middle.y - _windowSize.height / 2, request->second);
}

void ListBase::showRegion(const Rectangle& region) {
    if (fillRegion(region)) {
        // The newly recorded sizes take effect only when the rows are arranged again.
        invalidate();
    }
}

bool ListBase::fillRegion(const Rectangle& region) {
    const auto& cells = _arrangement.cells;
    const auto isInView = [&](int row) {
        return row < static_cast<int>(cells.size()) && cells[row].bounds.intersects(region);
    };
    // A copy, since `recycle` erases from the map. Rows that left the view go first, so their
    // renderers are spare when the loop below needs some.
    for (const auto& [row, renderer] : std::map(_activeRenderers)) {
        if (!isInView(row)) {
            recycle(row);
        }
    }
    bool hasSizeChanged = false;
    // A renderer's own code may change the rows, which empties the cells.
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        if (isInView(row)) {
            // Copied, because a reference would dangle if the renderer's code emptied the cells.
            const Layout::Cell cell = cells[row];
            Control* renderer = rendererFor(row);
            placeInCell(renderer, cell);
            const Size size = validatedSize(renderer);
            // Only a surprise is worth arranging all the rows again.
            if (_layout->measuresEachItem() && size != sizeOf(cell.bounds)) {
                // Reports only a size that differs from the one recorded before. A row of 60 in a
                // cell of 40 asks for a new arrangement once; if its cell still differs
                // afterwards, the recorded 60 matches and the redrawing ends.
                hasSizeChanged |= std::exchange(_measuredSizes[row], size) != size;
            }
        }
    }
    return hasSizeChanged;
}

Size ListBase::scrollStep() const {
    return _typicalItemSize;
}

Control* ListBase::rendererFor(int row) {
    if (const auto active = _activeRenderers.find(row); active != _activeRenderers.end()) {
        return active->second.control;
    }
    const RowKind kind = _rows[row].kind;
    std::vector<Ref<Control>>& spares = _spareRenderers[kind];
    if (spares.empty()) {
        spares.push_back(createRenderer(kind));
    }
    Control* renderer = spares.back();
    // The map takes its reference before the spare is popped, so the control stays owned
    // throughout. Both are settled before binding, which may run the renderer's own code.
    _activeRenderers[row] = {renderer, kind};
    spares.pop_back();
    bindRenderer(renderer, _rows[row]);
    renderer->setVisible(true);
    // Recycled renderers are still children of the view port; only a new one has to be added.
    if (!renderer->parent()) {
        viewPort()->addChild(renderer);
    }
    return renderer;
}

void ListBase::bindRenderer(Control* renderer, const Row& row) {
    auto* itemRenderer = as<ItemRenderer>(renderer);
    itemRenderer->setOwner(this, row.index);
    itemRenderer->setIsSelected(row.item == _selectedItem);
    itemRenderer->setIsEnabled(isEnabled());
    itemRenderer->setData(row.item);
    // Needed even when the item is the same object, since its values may have changed.
    itemRenderer->invalidateData();
}

Ref<Control> ListBase::createItemRenderer(const ItemRendererFactory& makeDefault) {
    Ref<ItemRenderer> renderer = _itemRendererFactory ? _itemRendererFactory() : makeDefault();
    renderer->styleNameList().add(customItemRendererStyleName);
    return renderer;
}

void ListBase::recycle(int row) {
    const ActiveRenderer renderer = _activeRenderers.extract(row).mapped();
    renderer.control->setVisible(false);
    _spareRenderers[renderer.kind].push_back(renderer.control);
}

void ListBase::recycleAll() {
    // From the last, so that each row is likely to get the renderer back that it had.
    while (!_activeRenderers.empty()) {
        // Spares are taken from the back, so row 0, recycled last, is the first to be served
        // again.
        recycle(_activeRenderers.rbegin()->first);
    }
    _measuredSizes.clear();
    // Besides dropping outdated cells, this ends a `fillRegion` loop that is under way.
    _arrangement = {};
    invalidate();
}

void ListBase::discardRenderers() {
    // Moves active renderers to the spares first, so that clearing those releases both before the
    // children are disposed of.
    recycleAll();
    _spareRenderers.clear();
    viewPort()->removeChildren(0, -1, true);
}

} // namespace platform
