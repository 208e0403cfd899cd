/*
 * Offers a list of leaderboards and reports the chosen one's identifier, starting on the first row
 * so that confirming at once still names a board if there is one.
 */
#include "vantor/display/responseBoxes/LeaderboardListBox.h"

#include "vantor/display/GUIUtil.h"

namespace vantor {

LeaderboardListBox::LeaderboardListBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                       ListCollection* leaderBoardData, const UiText& confirmButtonLabel,
                                       const UiText& cancelButtonLabel)
    : BaseResponseBox(prototype, designer) {
    getTemplate()->setTitle(title.orElse(GUIUtil::_LOCALE_TITLE_LEADERBOARD()));
    getTemplate()->setResponseArea({leftResponse(cancelButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_BACK())),
                                    rightResponse(confirmButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_SHOW()))});
    _list->setDataProvider(leaderBoardData);
}

Value LeaderboardListBox::selectedLeaderboardID() {
    if (!_list->selectedItem()) {
        // Asking can change the list: the row chosen here stays selected.
        _list->setSelectedIndex(0);
    }
    const auto* board = as<ListItem>(_list->selectedItem());
    // A selected item that is not a `ListItem` gives an empty value, just as no item does.
    return board ? board->data : Value();
}

void LeaderboardListBox::templateInitializeHandler() {
    _list->setSelectedIndex(0);
    addChildWithResize(_list, {Highlight::CONTENT});
}

} // namespace vantor
