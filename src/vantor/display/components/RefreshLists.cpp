/*
 * Keeps references to lists and, on request, has their collections report each entry as updated,
 * so that rows are refreshed though the collections still hold the same items. The kind of list
 * decides which collection type is walked.
 */
#include "vantor/display/components/RefreshLists.h"

#include "platform/ui/GroupedList.h"
#include "platform/ui/PickerList.h"

namespace vantor {

namespace {

template <class Collection>
void announceAll(Collection* collection) {
    // The null check is part of the loop condition, so a list without data is passed over.
    for (int index = 0; collection && index < collection->length(); ++index) {
        collection->updateItemAt(index);
    }
}

} // namespace

void RefreshLists::registerList(Control* control) {
    // A picker is registered through the list it holds, since that is what has the rows.
    auto* picker = as<PickerList>(control);
    auto* list = picker ? picker->list() : as<ListBase>(control);
    if (!list) {
        throw ArgumentError("Unknown Refresh List.");
    }
    _refreshLists.emplace_back(list);
}

void RefreshLists::updateLists(bool withInvalidate) {
    for (ListBase* list : _refreshLists) {
        if (auto* grouped = as<GroupedList>(list)) {
            refreshHierarchicalCollection(grouped->dataProvider());
        } else if (auto* plain = as<List>(list)) {
            refreshListCollection(plain->dataProvider());
        }
        if (withInvalidate) {
            list->invalidateData();
        }
    }
}

void RefreshLists::refreshListCollection(ListCollection* collection) {
    announceAll(collection);
}

void RefreshLists::refreshHierarchicalCollection(HierarchicalCollection* collection) {
    announceAll(collection);
}

} // namespace vantor
