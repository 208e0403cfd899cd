/*
 * Holds the app's settings for sharing and rating and builds the dialogs from them on demand.
 * Share handlers are stored by network and type and end in `shareBoxFactory`, which chooses
 * between the web and the in-app share when a handler runs. For ratings, `setRatingBox` stores the
 * addresses and may start fetching statistics, and `remindRateUs` postpones its dialog while that
 * request is running. Both setters should therefore run before the dialogs they configure are
 * asked for.
 */
#include "vantor/display/social/SocialManager.h"

#include "platform/device/NativeWebView.h"
#include "vantor/services/facebook/FacebookOAuth.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"
#include "vantor/services/twitter/TwitterOAuth.h"
#include "vantor/util/DeviceUtils.h"

namespace vantor {
namespace {

Ref<SocialManager> currentManager;

} // namespace

SocialManager* SocialManager::CURRENT_MANAGER() {
    // The constructor stores the new object in `currentManager`, and that reference keeps it alive
    // after the temporary one from `make` is gone.
    return currentManager ? currentManager : make<SocialManager>();
}

// A second manager throws, so constructing one directly works only before `CURRENT_MANAGER` has
// been called.
SocialManager::SocialManager() {
    if (currentManager) {
        throw Error();
    }
    currentManager = this;
}

// Handlers registered earlier pick up the new settings too, because they read these members when
// they run. Boxes already built keep the old ones.
void SocialManager::setShareBox(bool useWebShare, DefaultTemplate* shareTemplate, GUIDesigner* shareDesigner,
                                TwitterOAuth* twitterOAuth, FacebookOAuth* facebookOAuth,
                                std::function<void()> onShareSucceededFunc,
                                ShareBox::MentionBoxFactory showMensionBoxFunc) {
    _useWebShare = useWebShare;
    _shareTemplate = shareTemplate;
    _shareDesigner = shareDesigner;
    _twitterOAuth = twitterOAuth;
    _facebookOAuth = facebookOAuth;
    _onShareSucceededFunc = std::move(onShareSucceededFunc);
    _showMensionBoxFunc = std::move(showMensionBoxFunc);
}

bool SocialManager::useTwitterWebShare() const {
    // The in-app share needs both a sign-in object and a native web view; if either is missing,
    // the web share takes over.
    return _useWebShare || !_twitterOAuth || !NativeWebView::isSupported();
}

bool SocialManager::useFacebookWebShare() const {
    if (_useWebShare || !_facebookOAuth) {
        return true;
    }
    // With a bundle URL the in-app share depends on the device being portable, and the web view
    // does not matter. Without one, only the web view counts.
    return _facebookOAuth->isBundleURL() ? !DeviceUtils::isDevice(DeviceUtils::DEVICE_PORTABLE)
                                         : !NativeWebView::isSupported();
}

void SocialManager::addShareTwitterHandler(const std::string& type, Params* params, const std::string& message,
                                           ShareBox::Photo photo) {
    addShareHandler(ShareBox::TWITTER, type, {}, params, message, std::move(photo));
}

void SocialManager::addShareFacebookHandler(const std::string& type, const std::string& actionType, Params* params,
                                            const std::string& message, ShareBox::Photo photo) {
    addShareHandler(ShareBox::FACEBOOK, type, actionType, params, message, std::move(photo));
}

void SocialManager::addShareHandler(const std::string& network, const std::string& type, const std::string& actionType,
                                    Params* params, const std::string& message, ShareBox::Photo photo) {
    // Registering the same network and type again replaces the earlier handler. The parameters are
    // captured as a `Ref`, since a plain pointer could outlive them, and the photo is passed on as
    // a copy so that the handler can run repeatedly.
    _shareHandlers[{network, type}] = [=, this, params = Ref<Params>(params), photo = std::move(photo)] {
        return shareBoxFactory(network, actionType, params, message, photo);
    };
}

SocialManager::ShareHandler SocialManager::getShareTwitterHandler(const std::string& type) const {
    return getShareHandler(ShareBox::TWITTER, type);
}

SocialManager::ShareHandler SocialManager::getShareFacebookHandler(const std::string& type) const {
    return getShareHandler(ShareBox::FACEBOOK, type);
}

// An unknown pair gives an empty handler, which has to be tested before it is called.
SocialManager::ShareHandler SocialManager::getShareHandler(const std::string& network, const std::string& type) const {
    const auto found = _shareHandlers.find({network, type});
    if (found == _shareHandlers.end()) {
        trace("[WARNING] Share handler not existed: {}", type);
        return {};
    }
    return found->second;
}

Ref<ShareBox> SocialManager::shareBoxFactory(const std::string& shareType, const std::string& actionType,
                                             Params* params, const std::string& message, ShareBox::Photo photo,
                                             bool autoShow) {
    const bool isTwitter = shareType == ShareBox::TWITTER;
    if (!isTwitter && shareType != ShareBox::FACEBOOK) {
        throw ArgumentError();
    }
    // Each box gets its own clone, because a box with a photo splits the content area of its
    // designer and the next box must start from the unsplit layout.
    const Ref<GUIDesigner> designer = _shareDesigner ? _shareDesigner->clone() : nullptr;
    Ref<ShareBox> box;
    if (isTwitter ? useTwitterWebShare() : useFacebookWebShare()) {
        // Only the parameters reach a web share; the message, photo and action type are left out.
        box = make<WebShareBox>(nullptr, nullptr, shareType, params);
    } else if (isTwitter) {
        // The null test keeps `defaultTweet` from dereferencing missing parameters, so that the
        // constructor can report them with its own error.
        box = make<ShareBox>(_shareTemplate, designer, "", shareType, _twitterOAuth, "", params,
                             message.empty() && params ? defaultTweet(*params) : message, std::move(photo));
    } else {
        box = make<ShareBox>(_shareTemplate, designer, "", shareType, _facebookOAuth, actionType, params, message,
                             std::move(photo));
        // Before `show`, since the box decides on its mention button while it is being
        // initialized.
        box->setUp(_showMensionBoxFunc);
    }
    // Also before `show`, because a web share succeeds within that call.
    box->setOnShareSucceededFunc(_onShareSucceededFunc);
    if (autoShow) {
        box->show();
    }
    return box;
}

void SocialManager::setRatingBox(DefaultTemplate* ratingTemplate, std::string portalAppID, const Url* ratingStatURL,
                                 std::string portalURL, std::string ituneURL, std::string googleplayURL,
                                 std::function<void()> onSubmitRatingFunc) {
    _ratingTemplate = ratingTemplate;
    _portalAppID = std::move(portalAppID);
    // The PC, Mac and Linux addresses stay empty, so on those devices no store page is offered and
    // the rating box keeps its original view.
    _ratingAddresses = {std::move(portalURL), std::move(ituneURL), std::move(googleplayURL)};
    _onSubmitRatingFunc = std::move(onSubmitRatingFunc);
    if (ratingStatURL && !ratingStatURL->mainURL.empty()) {
        // Raised before the request is sent, so that the reply is what lowers it. Without a URL it
        // stays as it is and a reminder need not wait.
        _isLoadingRatingData = true;
        Http::send({.url = ratingStatURL->toString()}, this,
                   [this](const HttpResponse& response) { takeRatingData(response); });
    }
}

// A failed reply leaves the statistics as they were, but it still ends the wait, so a postponed
// dialog is not lost with it.
void SocialManager::takeRatingData(const HttpResponse& response) {
    if (response.ok()) {
        _ratingData = response.body;
    }
    removeURLHandlers();
}

void SocialManager::removeURLHandlers() {
    // The request is over, and its one callback with it.
    _isLoadingRatingData = false;
    // The pending mark is cleared before `canInterruptFunc` is asked. If that refuses, the
    // postponed dialog is dropped and not tried again.
    if (std::exchange(_isPendingRatingPopup, false) && canInterruptFunc()) {
        rateHandler();
    }
}

bool SocialManager::hasRatingService() const {
    return !_ratingAddresses.defaultURL.empty() || !_ratingAddresses.appleURL.empty() ||
           !_ratingAddresses.androidURL.empty();
}

void SocialManager::remindRateUs(int minVisitCount, int frequency, double lastShowWithinDays) {
    // The visit counts even while ratings have nowhere to go.
    if (!RatingBox::isAutoShowEnabled(minVisitCount, frequency, lastShowWithinDays) || !hasRatingService()) {
        return;
    }
    if (_isLoadingRatingData) {
        // A flag and not a counter: several reminders during one request lead to a single dialog.
        _isPendingRatingPopup = true;
    } else {
        rateHandler();
    }
}

Ref<RatingBox> SocialManager::ratingBoxFactory() const {
    return make<RatingBox>(_ratingTemplate, nullptr, _portalAppID);
}

// Everything is set before `show`, because the "Simple" view submits inside that call and needs
// the statistics, the addresses and the callback by then.
void SocialManager::rateHandler() {
    const Ref<RatingBox> box = ratingBoxFactory();
    box->setRatingData(_ratingData);
    box->onSubmitRatingFunc = _onSubmitRatingFunc;
    box->submitOnClose(_ratingAddresses);
    box->show();
}

} // namespace vantor
