#pragma once

#include "platform/ui/List.h"
#include "platform/ui/TextInput.h"
#include "vantor/display/responseBoxes/ContentBox.h"
#include "vantor/services/facebook/FacebookParams.h"

namespace vantor {

class FacebookUserData;

/// Lets the player pick the friends to mention in a Facebook share. "Done" keeps the selection, "Back" restores the
/// one last kept. Friends that the search hides stay selected. The dialog is not disposed when it closes.
class FacebookMentionResponseBox : public ContentBox {
public:
    static constexpr int MAX_SELECTION = 10;
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_TOO_MANY_MENTIONS_A{"Mentioning more than"};
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_TOO_MANY_MENTIONS_B{"friends is not allowed by Facebook."};

    /// The list's collection holds `FacebookUserData` rows, and may be filled later. The list outlives the dialog.
    FacebookMentionResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                               List* list = nullptr, bool autoFitContent = false, double contentWidth = NaN,
                               double contentHeight = NaN);

    List* list() const { return _list; }
    int numMentions() const { return static_cast<int>(selectedIds().size()); }
    ActionMessage getActionMessage(const std::string& message) const;

    void dispose() override;

    /// The height of the rows, to which their pictures are scaled.
    double irHeight = NaN;
    /// Set by whoever fetches the friends.
    std::function<bool()> isWaitingForFriends = [] { return false; };

protected:
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override;

private:
    void buildContent();
    Ref<ItemRenderer> createRowRenderer();
    void filter();
    void toggle(FacebookUserData* user);
    std::vector<FacebookUserData*> friends() const;
    std::vector<std::string> selectedIds() const;

    Ref<List> _list;
    /// All friends, whatever the search.
    Ref<ListCollection> _listArr;
    std::vector<std::string> _lastMentionIds;
    Ref<TextInput> _inputSearch = make<TextInput>();
};

} // namespace vantor
