#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <algorithm>
#include <vector>

namespace vantor {

template <class List, class Item>
bool holds(const List& list, const Item* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
}

/// Removes `item` by moving the last entry into its slot; false when the list does not hold it.
template <class List, class Item>
bool swapRemove(List& list, const Item* item) {
    const auto slot = std::find_if(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
    if (slot == list.end()) {
        return false;
    }
    *slot = list.back();
    list.pop_back();
    return true;
}

/// Visits the entries from the first to the last. `visit` may change the list: what it appends is visited too.
template <class List, class Visit>
void visitForwards(const List& list, Visit visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto* entry = list[i].get()) {
            visit(entry);
        }
    }
}

/// Visits the entries from the last to the first. `visit` may change the list.
template <class List, class Visit>
void visitBackwards(const List& list, Visit visit) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (auto* entry = i < list.size() ? list[i].get() : nullptr) {
            visit(entry);
        }
    }
}

/// Calls a callback if it is set. It is taken by value, so that it may drop or replace itself while it runs.
template <class Callback, class... Args>
void callIfSet(Callback callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// The qualified name of the object's class.
std::string classNameOf(const Object& object);

/// Stores a cycle's registry in `held`; refuses to go from one registry straight to another.
void assignRegistry(Weak<IRegistry>& held, IRegistry* registry);

} // namespace vantor
