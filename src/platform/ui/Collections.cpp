/*
 * Holds the rows of plain and grouped lists and reports each change to listeners by an event. The
 * data is altered before the event goes out, so a listener already reads the new state.
 */
#include "platform/ui/Collections.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace platform {

std::string ListItem::labelOf(Object* item) {
    const auto* plain = as<ListItem>(item);
    return plain ? plain->label : "";
}

Object* ListCollection::getItemAt(int index) const {
    return index >= 0 && index < length() ? _items[index].get() : nullptr;
}

int ListCollection::getItemIndex(const Object* item) const {
    // Items are compared by identity, and the first match counts if an object is held twice.
    const auto found = std::ranges::find(_items, item, &Ref<Object>::get);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ListCollection::addItemAt(Object* item, int index) {
    // An index equal to the length is valid and appends. The check comes first, so a refused call
    // changes nothing and dispatches nothing.
    if (index < 0 || index > length()) {
        throw RangeError("No such place in the collection.");
    }
    _items.insert(_items.begin() + index, item);
    dispatchEventWith(CollectionEvent::CHANGE);
}

void ListCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) {
        throw RangeError("No such item in the collection.");
    }
    _items.erase(_items.begin() + index);
    dispatchEventWith(CollectionEvent::CHANGE);
}

void ListCollection::updateItemAt(int index) {
    dispatchEventWith(CollectionEvent::UPDATE_ITEM, false, index);
}

void ListCollection::reset(Items items) {
    _items = std::move(items);
    dispatchEventWith(CollectionEvent::RESET);
}

void HierarchicalCollection::addGroup(Group group) {
    _groups.push_back(std::move(group));
    dispatchEventWith(CollectionEvent::CHANGE);
}

// The event carries the index of the group, not that of a row within it.
void HierarchicalCollection::updateItemAt(int groupIndex) {
    dispatchEventWith(CollectionEvent::UPDATE_ITEM, false, groupIndex);
}

} // namespace platform
