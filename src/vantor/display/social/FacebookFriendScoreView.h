#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/List.h"
#include "vantor/display/TriggerFunc.h"
#include "vantor/display/UiText.h"

namespace vantor {

class FacebookOAuth;

/// A strip of the friends' scores, under a "Connect with Facebook" button while the player is not signed in.
class FacebookFriendScoreView : public LayoutGroup {
public:
    static inline std::string LOGIN_BUTTON_STYLE_NAME = "LOGIN_BUTTON_STYLE_NAME";
    static inline std::string SCORE_ITEM_RENDERER_STYLE_NAME = "SCORE_ITEM_RENDERER_STYLE_NAME";
    static constexpr SharedText _LOCALE_LABEL_FRIEND_RANKING{"Friend's\nRanking"};
    static constexpr SharedText _LOCALE_LABEL_CONNECT_FACEBOOK{"Connect with Facebook"};

    /// `loadScoresHandler` fills the list: whenever the strip enters the stage signed in, and after a sign-in run at
    /// most every `refreshTime` seconds. `shareHandler` answers the button of a row.
    FacebookFriendScoreView(FacebookOAuth* auth, TriggerFunc logInHandler,
                            std::function<void(bool isSilence)> loadScoresHandler, std::function<void()> shareHandler,
                            List* list = nullptr, double refreshTime = 120);

    List* list() const { return _list; }

protected:
    void onCreated() override;

private:
    void buildList();
    void buildOverlay();
    Ref<ItemRenderer> createRowRenderer();
    void refreshView(bool checkRefreshTime);

    Ref<FacebookOAuth> _auth;
    TriggerFunc _logInHandler;
    std::function<void(bool)> _loadScoresHandler;
    std::function<void()> _shareHandler;
    Ref<List> _list;
    Ref<LayoutGroup> _overlayLogIn = make<LayoutGroup>();
    /// In milliseconds.
    double _refreshTime;
    double _lastRefreshTime = -Infinity;
};

} // namespace vantor
