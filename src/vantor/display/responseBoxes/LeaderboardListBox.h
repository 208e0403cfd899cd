#pragma once

#include "platform/ui/List.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {

/// Lets the player pick a leaderboard.
class LeaderboardListBox : public BaseResponseBox {
public:
    /// `leaderBoardData` holds `ListItem`s: the label is a board's name and the data its identifier.
    LeaderboardListBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                       ListCollection* leaderBoardData, const UiText& confirmButtonLabel = {},
                       const UiText& cancelButtonLabel = {});

    List* list() const { return _list; }
    /// Selects the first row if none is selected. Null when there are no rows.
    Value selectedLeaderboardID();

    void templateInitializeHandler() override;

private:
    Ref<List> _list = make<List>();
};

} // namespace vantor
