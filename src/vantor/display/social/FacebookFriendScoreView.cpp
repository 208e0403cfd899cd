/*
 * Shows friends' scores side by side and decides when they are fetched; the fetching itself is
 * left to a handler passed in. Coming onto the stage clears the rows and asks for new ones, while
 * the closing of a sign-in asks again only if the last request is old enough. Both paths run
 * through one refresh step, which also lays the sign-in overlay over the dimmed list while there
 * is no token.
 */
#include "vantor/display/social/FacebookFriendScoreView.h"

#include "platform/core/Runtime.h"
#include "vantor/data/renderers/facebook/FacebookListItemRenderer.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/services/facebook/FacebookGameService.h"
#include "vantor/services/facebook/FacebookOAuth.h"

namespace vantor {
namespace {

constexpr int PLACEHOLDER_ROWS = 3;
constexpr double ROW_WIDTH = 100;
constexpr Size ACCESSORY_SIZE{90, 30};
constexpr double SIGNED_OUT_ALPHA = 0.65;

} // namespace

FacebookFriendScoreView::FacebookFriendScoreView(FacebookOAuth* auth, TriggerFunc logInHandler,
                                                 std::function<void(bool)> loadScoresHandler,
                                                 std::function<void()> shareHandler, List* list, double refreshTime)
    : _auth(auth), _logInHandler(std::move(logInHandler)), _loadScoresHandler(std::move(loadScoresHandler)),
      _shareHandler(std::move(shareHandler)), _list(list ? list : make<List>().get()),
      _refreshTime(refreshTime * 1000) {}

void FacebookFriendScoreView::onCreated() {
    LayoutGroup::onCreated();
    setItemLayout(make<AnchorLayout>());
    buildList();
    buildOverlay();
    // The view listens to the sign-in only while it is on the stage. A sign-in that ends in
    // between is not missed, since coming back refreshes without the time check.
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        _auth->addEventListener(Event::CLOSE, this, [this] { refreshView(true); });
        refreshView(false);
    });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _auth->removeEventListeners(Event::CLOSE, this); });
}

void FacebookFriendScoreView::buildList() {
    // A list that brings its own collection keeps it. Placeholder rows go only into a newly made
    // one.
    if (!_list->dataProvider()) {
        _list->setDataProvider(make<ListCollection>());
        for (int i = 0; i < PLACEHOLDER_ROWS; ++i) {
            _list->dataProvider()->addItem(FacebookGameService::getDummyUserData(_LOCALE_LABEL_FRIEND_RANKING()));
        }
    }
    const auto layout = make<HorizontalLayout>();
    layout->verticalAlign = VerticalAlign::Justify;
    _list->setItemLayout(layout);
    _list->setItemRendererFactory(tied(this, [this] { return createRowRenderer(); }));
    addAnchored(_list, Anchors::fill());
}

void FacebookFriendScoreView::buildOverlay() {
    _overlayLogIn->setItemLayout(make<AnchorLayout>());
    _overlayLogIn->addAnchored(GUIUtil::createQuad(0, 0, true), Anchors::fill());
    _overlayLogIn->addAnchored(
        GUIUtil::createGUIButton(nullptr, _LOCALE_LABEL_CONNECT_FACEBOOK(), LOGIN_BUTTON_STYLE_NAME, _logInHandler),
        Anchors::centered());
    addAnchored(_overlayLogIn, Anchors::fill());
}

Ref<ItemRenderer> FacebookFriendScoreView::createRowRenderer() {
    const auto renderer = make<FacebookListItemRenderer>();
    renderer->styleNameList().add(SCORE_ITEM_RENDERER_STYLE_NAME);
    renderer->setIconPosition(RelativePosition::Top);
    renderer->setAccessoryPosition(RelativePosition::Bottom);
    renderer->setAccessarySize(ACCESSORY_SIZE.width, ACCESSORY_SIZE.height);
    renderer->setWidth(ROW_WIDTH);
    renderer->showIndex();
    renderer->setAccessoryEvent(Event::TRIGGERED,
                                tied(this, [this](ItemRenderer*, DisplayObject*) { _shareHandler(); }));
    return renderer;
}

void FacebookFriendScoreView::refreshView(bool checkRefreshTime) {
    const bool isSignedIn = _auth->token() != nullptr;
    _overlayLogIn->setVisible(!isSignedIn);
    _list->setAlpha(isSignedIn ? 1 : SIGNED_OUT_ALPHA);

    const double now = Runtime::current().getTimer();
    // Signed out, it returns before the time is noted, so a first sign-in finds -Infinity there
    // and loads at once. With the default of 120 seconds `_refreshTime` is 120000: a CLOSE 50000
    // ms after the last request loads nothing, one after 130000 ms does.
    if (!isSignedIn || (checkRefreshTime && now - _lastRefreshTime < _refreshTime)) {
        return;
    }
    if (!checkRefreshTime) {
        _list->dataProvider()->removeAll();
    }
    // Noted at the request and not at the reply, so a load that fails still uses up the interval.
    _lastRefreshTime = now;
    _loadScoresHandler(true);
}

} // namespace vantor
