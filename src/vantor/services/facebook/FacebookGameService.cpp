#include "vantor/services/facebook/FacebookGameService.h"

#include "vantor/display/GUIUtil.h"
#include "vantor/display/social/FacebookMentionResponseBox.h"
#include "vantor/services/facebook/FacebookGraphicAPI.h"
#include "vantor/services/facebook/FacebookOAuth.h"

#include <algorithm>

namespace vantor {
namespace {

using Graph = FacebookGraphicAPI;

constexpr double MENTION_ROW_HEIGHT = 50;

Ref<DisplayObject> createCheckAccessory(IListItemData*) {
    const auto check = make<Check>();
    check->styleNameList().add(FacebookGameService::CHECK_STYLE_NAME);
    check->setTouchable(false);
    return check;
}

} // namespace

std::string FacebookGameService::_LOCALE_ALERT_MESSAGE_ON_FB_LIST_TOO_LONG() {
    return UiText("Too many friends.").shown() + "\n" + UiText("Some friends may not appear in the list.").shown();
}

std::function<Ref<FacebookMentionResponseBox>()>
FacebookGameService::createMentionResponseBoxFunc(DefaultTemplate* prototype, GUIDesigner* designer,
                                                  FacebookOAuth* oauth, List* list, int limit) {
    list->customItemRendererStyleName = MENTION_ITEM_RENDERER_STYLE_NAME;
    return [prototype = Ref<DefaultTemplate>(prototype), designer = Ref<GUIDesigner>(designer),
            oauth = Ref<FacebookOAuth>(oauth), list = Ref<List>(list), limit] {
        const auto picker = make<FacebookMentionResponseBox>(prototype, designer ? designer->clone() : nullptr,
                                                             GUIUtil::_LOCALE_WORD_FRIENDS(), list);
        const auto service = make<FacebookGameService>(oauth, list, nullptr, tied(picker, [picker = picker.get()] {
                                                           picker->irHeight = MENTION_ROW_HEIGHT;
                                                           picker->show();
                                                       }));
        picker->isWaitingForFriends = [service] { return service->isPending(TAGGABLE_FRIENDS); };
        service->requestTaggableFriends(false, limit);
        return picker;
    };
}

Ref<FacebookUserScoreData> FacebookGameService::getDummyUserData(const std::string& userName, std::uint32_t score,
                                                                 IListItemData::AccessoryFactory accessoryFactory) {
    const Value::Map data{{"user", Value::Map{{"name", userName}}}, {"score", score}};
    return make<FacebookUserScoreData>(-1, nullptr, data, false, std::move(accessoryFactory));
}

FacebookGameService::FacebookGameService(FacebookOAuth* oauth, List* list, Texture* defaultTexture,
                                         std::function<void()> onAPICompletedFunc,
                                         std::function<void()> onAPIFailureFunc,
                                         IListItemDataListener* listUpdateListener)
    : _oauth(oauth), _list(list), _defaultTexture(defaultTexture), _onAPICompletedFunc(std::move(onAPICompletedFunc)),
      _onAPIFailureFunc(std::move(onAPIFailureFunc)),
      _listUpdateListener(listUpdateListener ? listUpdateListener : this) {
    if (list && !list->dataProvider()) {
        list->setDataProvider(make<ListCollection>());
    }
    if (list && list->dataProvider()->length() == 0) {
        list->dataProvider()->addItem(getDummyUserData(UiText("Loading...").shown()));
    }
}

// Requests

/// An action whose sign-in gave no token never reports, but it stops being pending, so its slot cannot stick.
bool FacebookGameService::isPending(Kind kind) const {
    return _slots[kind] && _slots[kind]->isPending();
}

void FacebookGameService::requestTaggableFriends(bool isSilence, int limit) {
    if (!isPending(TAGGABLE_FRIENDS)) {
        _requestTaggableLimit = limit;
        _slots[TAGGABLE_FRIENDS] = Graph::getTaggableFriends(_oauth, isSilence, limit, nullptr, this);
    }
}

void FacebookGameService::requestFriendScores(bool isSilence, int limit, bool withProfilePicture) {
    if (!isPending(FRIEND_SCORES)) {
        _withProfilePicture = withProfilePicture;
        _slots[FRIEND_SCORES] = Graph::getFriendScores(_oauth, isSilence, limit, nullptr, this);
    }
}

void FacebookGameService::requestPlayerScore(bool isSilence) {
    if (!isPending(PLAYER_SCORE)) {
        _slots[PLAYER_SCORE] = Graph::score(_oauth, isSilence, Graph::GET, 0, nullptr, this);
    }
}

void FacebookGameService::share(bool, FacebookGraphicAPI* api) {
    if (!isPending(SHARE)) {
        _slots[SHARE] = api;
    }
}

// Submitting

bool FacebookGameService::isSubmitting() const {
    return isPending(SUBMISSION) || (_scoreReader && _scoreReader->isPending(PLAYER_SCORE)) ||
           PopUpManager::isPopUp(_retryAlert);
}

void FacebookGameService::sumbitScore(bool isSilence, std::string_view type, std::uint32_t score) {
    if (isSubmitting()) {
        return;
    }
    if (type == TYPE_REPLACE) {
        postScore(isSilence, score);
    } else if (type == TYPE_MAX) {
        postScoreUnlessBeaten(isSilence, score);
    } else {
        throw ArgumentError(type == TYPE_MIN ? "Not tested yet." : "");
    }
}

void FacebookGameService::deleteScore(bool isSilence) {
    if (!isSubmitting()) {
        _slots[SUBMISSION] = Graph::score(_oauth, isSilence, Graph::DELETE, 0, nullptr, this);
    }
}

void FacebookGameService::postScore(bool isSilence, std::uint32_t score) {
    _slots[SUBMISSION] = Graph::score(_oauth, isSilence, Graph::POST, score, nullptr, this);
}

void FacebookGameService::postScoreUnlessBeaten(bool isSilence, std::uint32_t score) {
    const auto judge = [=, this] {
        if (const int best = _scoreReader->score(); best >= 0 && std::cmp_less_equal(best, score)) {
            postScore(isSilence, score);
        }
    };
    const auto offerToReadAgain = [=, this] { offerRetry([=, this] { _scoreReader->requestPlayerScore(isSilence); }); };
    _scoreReader = make<FacebookGameService>(_oauth, nullptr, nullptr, tied(this, judge), tied(this, offerToReadAgain));
    _scoreReader->requestPlayerScore(isSilence);
}

void FacebookGameService::offerRetry(std::function<void()> retry) {
    _retryAlert = GUIUtil::createAlertOnIssue(
        _LOCALE_ALERT_MESSAGE_ON_SUBMIT_SCORE_FAILURE(), {},
        {{GUIUtil::_LOCALE_LABEL_TRY_LATER()},
         {GUIUtil::_LOCALE_LABEL_RETRY(), [self = Ref<Object>(this), retry = std::move(retry)] { retry(); }}});
}

// Answers

FacebookGameService::Kind FacebookGameService::release(const Object* action) {
    const auto slot = std::ranges::find(_slots, as<const Graph>(action), &Ref<Graph>::get);
    if (slot == _slots.end() || !*slot) {
        throw ArgumentError();
    }
    *slot = nullptr;
    return static_cast<Kind>(slot - _slots.begin());
}

void FacebookGameService::onAPIActionSucceeded(Object* action) {
    const Kind kind = release(action);
    if (!readAnswer(kind, as<Graph>(action)->responseData())) {
        fail(kind, as<Graph>(action));
        return;
    }
    if (_onAPICompletedFunc) {
        _onAPICompletedFunc();
    }
    if (kind == TAGGABLE_FRIENDS && _list->dataProvider()->length() == _requestTaggableLimit) {
        GUIUtil::createAlertWithBack(_LOCALE_ALERT_MESSAGE_ON_FB_LIST_TOO_LONG(),
                                     GUIUtil::_LOCALE_TITLE_EXCEED_LIMIT());
    }
}

void FacebookGameService::onAPIActionFailed(Object* action) {
    fail(release(action), as<Graph>(action));
}

void FacebookGameService::fail(Kind kind, FacebookGraphicAPI* action) {
    if (kind == SUBMISSION && action->hasResendData()) {
        offerRetry([this, action = Ref<Graph>(action)] {
            _slots[SUBMISSION] = action;
            action->resend();
        });
    }
    if (_onAPIFailureFunc) {
        _onAPIFailureFunc();
    }
}

bool FacebookGameService::readAnswer(Kind kind, const Value& answer) {
    if (kind == SHARE) {
        return true;
    }
    if (kind == SUBMISSION) {
        return answer["success"].toBool();
    }
    const Value::Array& entries = answer["data"].array();
    if (!answer["data"].isArray()) {
        _score = kind == PLAYER_SCORE ? -1 : _score;
        return false;
    }
    if (kind == TAGGABLE_FRIENDS) {
        readTaggableFriends(entries);
    } else if (kind == FRIEND_SCORES) {
        readFriendScores(entries);
    } else {
        _score = entries.empty() ? 0 : FacebookUserScoreData(-1, nullptr, entries.front(), true).score;
    }
    return true;
}

void FacebookGameService::readTaggableFriends(const Value::Array& users) {
    std::vector<Ref<FacebookUserData>> rows;
    for (const Value& user : users) {
        const auto row =
            make<FacebookUserData>(-1, _defaultTexture, user, false, createCheckAccessory, _listUpdateListener);
        row->setAccessoryPropertyFunc("isSelected",
                                      [](IListItemData* self) { return as<FacebookUserData>(self)->isSelected; });
        rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->name; });
    _list->dataProvider()->setItems(rows);
}

void FacebookGameService::readFriendScores(const Value::Array& scores) {
    const IListItemData::AccessoryFactory accessory =
        tied(this, [this](IListItemData* row) { return createScoreAccessory(row); });
    std::vector<Ref<FacebookUserScoreData>> rows;
    for (const Value& score : scores) {
        const int rank = static_cast<int>(rows.size()) + 1;
        const auto row =
            make<FacebookUserScoreData>(rank, _defaultTexture, score, true, accessory, _listUpdateListener);
        if (_withProfilePicture && !row->id.empty()) {
            Graph::getProfilePicture(_oauth, true, row->id, nullptr, false, row);
        }
        rows.push_back(row);
    }
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row->score; });
    rows.insert(rows.begin(), getDummyUserData({}, UINT32_MAX, accessory));
    _list->dataProvider()->setItems(rows);
}

Ref<DisplayObject> FacebookGameService::createScoreAccessory(IListItemData* row) {
    if (const auto* user = as<FacebookUserScoreData>(row); user->hasScore()) {
        return GUIUtil::createGUIButton(nullptr, verbatim(std::to_string(user->score)), SCORE_BUTTON_STYLE_NAME);
    }
    const auto button = GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_SHARE(), SHARE_BUTTON_STYLE_NAME);
    button->addEventListener(Event::TRIGGERED, this,
                             [this] { dispatchEventWith(INVITE_FRIENDS, false, _list->selectedItem()); });
    return button;
}

void FacebookGameService::onListItemDataUpdated(IListItemData*) {
    _list->invalidateData();
}

} // namespace vantor
