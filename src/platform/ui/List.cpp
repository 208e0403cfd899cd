/*
 * Presents one flat collection as list rows. Every row is an item row whose number equals the
 * item's index, so a display index can go straight to `scrollToRow`.
 */
#include "platform/ui/List.h"

namespace platform {

void List::setDataProvider(ListCollection* collection) {
    if (_dataProvider != collection) {
        // The new collection is stored before the switch resets the list, so listeners told of the
        // cleared selection already find it; the exchanged reference lasts until the call ends.
        switchCollection(std::exchange(_dataProvider, collection), collection);
    }
}

int List::selectedIndex() const {
    // A selected item was found among the rows, which come from the provider.
    return selectedItem() ? _dataProvider->getItemIndex(selectedItem()) : -1;
}

void List::setSelectedIndex(int index) {
    setSelectedItem(_dataProvider ? _dataProvider->getItemAt(index) : nullptr);
}

void List::scrollToDisplayIndex(int index, double animationDuration) {
    scrollToRow(index, animationDuration);
}

std::vector<ListBase::Row> List::collectRows() const {
    std::vector<Row> rows;
    for (int index = 0; _dataProvider && index < _dataProvider->length(); ++index) {
        rows.push_back({RowKind::Item, _dataProvider->getItemAt(index), index});
    }
    return rows;
}

Ref<Control> List::createRenderer(RowKind) {
    return createItemRenderer([] { return make<DefaultListItemRenderer>(); });
}

void List::onItemUpdated(int index) {
    redrawItem(_dataProvider->getItemAt(index));
}

} // namespace platform
