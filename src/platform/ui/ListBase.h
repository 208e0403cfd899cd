#pragma once

#include "platform/ui/Collections.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Scroller.h"

namespace platform {

/// What flat and grouped lists share: rows of which only those in view have a renderer, and one selected item.
/// It dispatches "change" when the selection changes.
class ListBase : public Scroller {
public:
    /// A list that is drawn without a layout gets a vertical one whose rows are as wide as the list.
    Layout* itemLayout() const { return _layout; }
    void setItemLayout(Layout* layout);

    const ItemRendererFactory& itemRendererFactory() const { return _itemRendererFactory; }
    void setItemRendererFactory(ItemRendererFactory factory);
    /// A token for every row renderer.
    std::string customItemRendererStyleName;

    bool isSelectable() const { return _isSelectable; }
    void setIsSelectable(bool value);
    Object* selectedItem() const { return _selectedItem; }
    /// An item that the list does not hold selects nothing.
    void setSelectedItem(Object* item);

    /// Has every row drawn again from its item's present values.
    void invalidateData();
    /// Nothing while the item is out of view.
    ItemRenderer* itemToItemRenderer(const Object* item) const;
    /// How many renderers exist, in use or spare.
    int rendererCount() const;

    void setIsEnabled(bool value) override;

protected:
    enum class RowKind { Item, Header, Footer };

    struct Row {
        RowKind kind = RowKind::Item;
        Ref<Object> item;
        /// Its place in its list or group.
        int index = 0;
    };

    Size arrangeViewPort(Size window) override;
    void showRegion(const Rectangle& region) override;
    Size scrollStep() const override;
    void onChildResized() override { invalidate(); }

    virtual std::vector<Row> collectRows() const = 0;
    virtual Ref<Control> createRenderer(RowKind kind) = 0;
    /// Makes a renderer show a row.
    virtual void bindRenderer(Control* renderer, const Row& row);
    /// The factory's renderer, or else `makeDefault`'s.
    Ref<Control> createItemRenderer(const ItemRendererFactory& makeDefault);

    /// Follows the events of `next` instead of those of `previous`, and starts over.
    void switchCollection(EventDispatcher* previous, EventDispatcher* next);
    /// The collection says that the item or group at `index` was updated.
    virtual void onItemUpdated(int index) = 0;
    void redrawItem(const Object* item);
    /// Brings a row to the middle of the window at the next draw.
    void scrollToRow(int row, double duration);

private:
    void onReset();
    void onRowsChanged();
    void discardRenderers();
    Control* rendererFor(int row);
    void recycle(int row);
    void recycleAll();
    const std::vector<Row>& rows();
    void scrollToRequestedRow();
    void arrangeRows();
    /// Gives each row in `region` a renderer; answers whether one of them turned out to be of another size.
    bool fillRegion(const Rectangle& region);

    Ref<Layout> _layout;
    ItemRendererFactory _itemRendererFactory;
    bool _isSelectable = true;
    Ref<Object> _selectedItem;

    std::vector<Row> _rows;
    bool _areRowsStale = false;
    /// Of the rows that have been in view, when the layout wants each row's own size.
    std::map<int, Size> _measuredSizes;
    Size _windowSize;
    Size _typicalItemSize;
    Layout::Arrangement _arrangement;
    std::optional<std::pair<int, double>> _requestedRow;

    struct ActiveRenderer {
        Ref<Control> control;
        RowKind kind;
    };
    /// Calls `visit` with the renderer of each item in view.
    void forEachItemRenderer(const std::function<void(ItemRenderer*)>& visit) const;

    std::map<int, ActiveRenderer> _activeRenderers;
    /// They stay on the stage, hidden, because a finger that drags the list may have gone down on one of them.
    std::map<RowKind, std::vector<Ref<Control>>> _spareRenderers;
};

} // namespace platform
