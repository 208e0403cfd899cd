#pragma once

#include "vantor/data/renderers/facebook/FacebookUserData.h"
#include "vantor/services/facebook/FacebookPermissions.h"

namespace platform {
class Alert;
class List;
} // namespace platform

namespace vantor {

class DefaultTemplate;
class FacebookGraphicAPI;
class FacebookMentionResponseBox;
class FacebookOAuth;
class GUIDesigner;

/// The Graph calls of a game with friends' leaderboards. It turns their answers into the rows of a list, and reports
/// the end of each call to two functions. A call is ignored while one of its kind is pending.
class FacebookGameService : public EventDispatcher, public IAPIActionListener, public IListItemDataListener {
public:
    /// Submission policies: keep the best score, keep the lowest (not offered), or post at once.
    static constexpr const char* TYPE_MAX = "TYPE_MAX";
    static constexpr const char* TYPE_MIN = "TYPE_MIN";
    static constexpr const char* TYPE_REPLACE = "TYPE_REPLACE";
    /// The "Share" button of a row without a score was pressed; the data is the list's selected row.
    static constexpr const char* INVITE_FRIENDS = "INVITE_FRIENDS";
    /// What the sign-in has to ask for.
    static inline const std::vector<std::string> FACEBOOK_SCOPE{FacebookExtendedPermission::publish_actions,
                                                                FacebookUserDataPermission::user_games_activity,
                                                                FacebookUserDataPermission::user_friends};

    static inline std::string MENTION_ITEM_RENDERER_STYLE_NAME = "MENTION_ITEM_RENDERER_STYLE_NAME";
    static inline std::string CHECK_STYLE_NAME = "CHECK_STYLE_NAME";
    static inline std::string SCORE_BUTTON_STYLE_NAME = "vantor-transparent-skin";
    static inline std::string SHARE_BUTTON_STYLE_NAME = "SHARE_BUTTON_STYLE_NAME";

    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_SUBMIT_SCORE_FAILURE{"Unable to submit score to Facebook."};
    static std::string _LOCALE_ALERT_MESSAGE_ON_FB_LIST_TOO_LONG();

    /// A function that makes a mention picker on `list`, which shows itself once the friends have arrived.
    static std::function<Ref<FacebookMentionResponseBox>()> createMentionResponseBoxFunc(DefaultTemplate* prototype,
                                                                                         GUIDesigner* designer,
                                                                                         FacebookOAuth* oauth,
                                                                                         List* list, int limit = 500);
    /// A placeholder row, by default without a score.
    static Ref<FacebookUserScoreData> getDummyUserData(const std::string& userName = {},
                                                       std::uint32_t score = UINT32_MAX,
                                                       IListItemData::AccessoryFactory accessoryFactory = {});

    /// `defaultTexture` is for rows without a picture. By default the service itself redraws the list when one comes.
    explicit FacebookGameService(FacebookOAuth* oauth, List* list = nullptr, Texture* defaultTexture = nullptr,
                                 std::function<void()> onAPICompletedFunc = {},
                                 std::function<void()> onAPIFailureFunc = {},
                                 IListItemDataListener* listUpdateListener = nullptr);

    /// The player's score as last read; -1 before that.
    int score() const { return _score; }

    /// These two fill the list, and need one.
    void requestTaggableFriends(bool isSilence, int limit = 500);
    void requestFriendScores(bool isSilence, int limit = 50, bool withProfilePicture = true);
    void requestPlayerScore(bool isSilence);
    void sumbitScore(bool isSilence, std::string_view type, std::uint32_t score);
    void deleteScore(bool isSilence);
    /// Notes a share that the caller has started with this service as its listener.
    void share(bool isSilence, FacebookGraphicAPI* api);

    void onAPIActionSucceeded(Object* action) override;
    void onAPIActionFailed(Object* action) override;
    void onListItemDataUpdated(IListItemData* row) override;

private:
    enum Kind { TAGGABLE_FRIENDS, FRIEND_SCORES, PLAYER_SCORE, SUBMISSION, SHARE, KIND_COUNT };

    bool isPending(Kind kind) const;
    bool isSubmitting() const;
    /// Frees the action's slot. Throws for an action that is in none.
    Kind release(const Object* action);
    void fail(Kind kind, FacebookGraphicAPI* action);

    /// False if the answer cannot be read.
    bool readAnswer(Kind kind, const Value& answer);
    void readTaggableFriends(const Value::Array& users);
    void readFriendScores(const Value::Array& scores);
    Ref<DisplayObject> createScoreAccessory(IListItemData* row);

    void postScore(bool isSilence, std::uint32_t score);
    void postScoreUnlessBeaten(bool isSilence, std::uint32_t score);
    void offerRetry(std::function<void()> retry);

    Ref<FacebookOAuth> _oauth;
    Ref<List> _list;
    Ref<Texture> _defaultTexture;
    std::function<void()> _onAPICompletedFunc;
    std::function<void()> _onAPIFailureFunc;
    Weak<IListItemDataListener> _listUpdateListener;

    /// The latest action of each kind.
    std::array<Ref<FacebookGraphicAPI>, KIND_COUNT> _slots;
    /// Reads the score to beat, without a word to this service's functions.
    Ref<FacebookGameService> _scoreReader;
    Weak<Alert> _retryAlert;
    int _requestTaggableLimit = 0;
    bool _withProfilePicture = true;
    int _score = -1;
};

} // namespace vantor
