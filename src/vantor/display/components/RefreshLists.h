#pragma once

#include "vantor/Prelude.h"

namespace platform {
class Control;
class HierarchicalCollection;
class ListBase;
class ListCollection;
} // namespace platform

namespace vantor {

/// The lists of a dialog or screen that are drawn again, all at once, when their rows' values have changed.
class RefreshLists {
public:
    /// Takes plain, picker and grouped lists, and throws at the first control of another kind.
    template <class... Lists>
    void addRefreshList(const Lists&... lists) {
        (registerList(lists), ...);
    }
    void updateLists(bool withInvalidate = true);

    /// Announce every item, or every group, as updated. Both accept null.
    static void refreshListCollection(ListCollection* collection);
    static void refreshHierarchicalCollection(HierarchicalCollection* collection);

private:
    void registerList(Control* control);

    std::vector<Ref<ListBase>> _refreshLists;
};

} // namespace vantor
