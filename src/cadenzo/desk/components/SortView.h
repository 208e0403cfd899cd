#pragma once

#include "cadenzo/desk/components/BaseView.h"
#include "cadenzo/desk/components/SongQuery.h"
#include "platform/ui/ToggleButton.h"
#include "vantor/data/records/BaseRecord.h"

namespace cadenzo {

/// The "Sort" view: six checks, of which exactly one is ticked. Every run starts sorted by the last play.
class SortView : public BaseView {
public:
    /// After every tap on a check, the ticked one included.
    static constexpr const char* CHANGE_SORT_EVENT = "CHANGE_SORT_EVENT";

    SortView(double height, double rowHeight, double margin);

    SortKey sortKey() const { return _sortKey; }

private:
    /// Ticks the check of `key` and no other, stores the choice and announces it.
    void dispatchChangeSortEvent(SortKey key);

    SortKey _sortKey = SortKey::lastDate;
    std::map<SortKey, Ref<Check>> _checks;
    BaseRecord _recorder{"sortRecord", "sorting", static_cast<int>(SortKey::lastDate)};
};

} // namespace cadenzo
