#pragma once

#include "cadenzo/desk/components/BaseView.h"
#include "cadenzo/desk/components/SongQuery.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleButton.h"
#include "vantor/data/records/BaseRecord.h"

namespace cadenzo {

/// The "Find" view: a keyword, whether to show songs of unknown artists, and the least length. Only the second is
/// stored.
class FilterView : public BaseView {
public:
    /// After every edit.
    static constexpr const char* CHANGE_FILTER_EVENT = "CHANGE_SEARCH_EVENT";

    FilterView(double height, double rowHeight, double margin);

    SongFilter songFilter() const;
    /// A hidden field must not go on taking keys.
    void clearFocus();

    const Ref<TextInput> _txtKeyword = make<TextInput>();
    /// Ticked, those songs are shown.
    const Ref<Check> _hideUnknownArtist = make<Check>();
    /// In minutes.
    const Ref<TextInput> _txtMinDuration = make<TextInput>();

private:
    void layOut(double rowHeight);
    void dispatchChangeFilterEvent() { dispatchEventWith(CHANGE_FILTER_EVENT); }
    void checkArtistHandler();
    void resetHandler();

    BaseRecord _checkArtistRecord{"Filter", "showUnknown", true};
};

} // namespace cadenzo
