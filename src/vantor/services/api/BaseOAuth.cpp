#include "vantor/services/api/BaseOAuth.h"

#include "platform/core/Runtime.h"
#include "platform/device/NativeWebView.h"
#include "platform/ui/Alert.h"
#include "platform/ui/WebView.h"
#include "vantor/data/local/LocalDataManager.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/responseBoxes/InputBox.h"
#include "vantor/display/responseBoxes/WebViewResponseBox.h"

#include <algorithm>

namespace vantor {

std::string BaseOAuth::_LOCALE_ALERT_MESSAGE_ON_ISSUE() {
    return GUIUtil::_LOCALE_MESSAGE_SORRY() + " " + UiText("Cannot authenticate.").shown() + " " +
           GUIUtil::_LOCALE_MESSAGE_ON_TRY_LATER();
}

BaseOAuth::BaseOAuth(std::string localDataName, std::string title, std::string defaultMessage, std::string redirect_URI,
                     OAuthSignature signature, OAuthConsumer consumer)
    : inputBoxFactory([this] { return defaultInputBoxFactory(); }), _redirect_URI(std::move(redirect_URI)),
      _localDataName(std::move(localDataName)), _title(std::move(title)), _defaultMessage(std::move(defaultMessage)),
      _signature(signature), _consumer(std::move(consumer)) {
    registerClassAlias<OAuthToken>();
}

OAuthToken* BaseOAuth::token() const {
    return LocalDataManager::CURRENT_MANAGER()->load(_localDataName, tokenDataFactory).object<OAuthToken>();
}

Value BaseOAuth::tokenDataFactory() {
    return {};
}

void BaseOAuth::setToken(OAuthToken* token) {
    LocalDataManager::CURRENT_MANAGER()->save(_localDataName, token);
}

void BaseOAuth::clearToken() {
    setToken(nullptr);
}

// Starting a run

void BaseOAuth::start(bool isSilence) {
    if (!_requestTokenDetails || !_authorizeDetails || !_accessTokenDetails) {
        throw Error("Need Request Details.");
    }
    if (isSilence && !token()) {
        return;
    }
    // Nothing tells us when a page in the system browser is left, but by now the player has turned to something else.
    if (_requestToken && !_authorizeBox) {
        abandonSignIn();
    }
    _isSilence = isSilence;
    if (token()) {
        validateAccessToken();
    } else {
        startRequestToken();
    }
}

void BaseOAuth::signIn(bool isSilence, std::function<void(bool)> onDone) {
    start(isSilence);
    if (isSilence && !token()) {
        onDone(false);
    } else {
        _waiters.push_back(std::move(onDone));
    }
}

void BaseOAuth::startRequestToken() {
    if (_isSilence || _requestToken) {
        return;
    }
    _requestToken = make<OAuthRequestToken>(this, *_requestTokenDetails, this);
    _requestToken->send({}, nullptr, _signature);
}

OAuthToken* BaseOAuth::requestToken() const {
    return _requestToken ? _requestToken->token() : nullptr;
}

// The player's consent

void BaseOAuth::startAuthorize() {
    sendAuthorize({}, make<Params>()->addParam("oauth_token", requestToken() ? requestToken()->key() : ""));
}

void BaseOAuth::sendAuthorize(const std::string& contentType, const Params* additionalRequestParams, bool isBundleURL) {
    const auto box =
        make<OAuthAuthorize>(this, *_authorizeDetails, this)->send(contentType, isBundleURL, additionalRequestParams);
    if (!_requestToken) {
        return; // the page could not be opened
    }
    if (isBundleURL) {
        Runtime::current().addEventListener(Runtime::INVOKE, this, &BaseOAuth::invokeHandler);
    } else if (box) {
        watchWebView(box);
    } else {
        showInputBox();
    }
}

void BaseOAuth::watchWebView(WebViewResponseBox* box) {
    _authorizeBox = box;
    // A redirect to the app's own scheme cannot be loaded, so it may show as an error only.
    for (const char* type :
         {Event::ERROR, NativeWebView::LOCATION_CHANGING, NativeWebView::LOCATION_CHANGE, Event::COMPLETE}) {
        box->webView()->addEventListener(type, box, tied(this, [this, box] {
                                             if (_authorizeBox == box && validateInvokeURL(box->location())) {
                                                 box->close();
                                             }
                                         }));
    }
    box->onCloseFunc = tied(this, [this, box] {
        if (_authorizeBox == box) {
            abandonSignIn();
        }
    });
}

void BaseOAuth::showInputBox() {
    const Ref<InputBox> box = inputBoxFactory();
    _authorizeBox = box;
    box->onCloseFunc = tied(this, [this, box = box.get()] { validateInputMessage(box); });
    box->show();
}

Ref<InputBox> BaseOAuth::defaultInputBoxFactory() const {
    return make<InputBox>(nullptr, nullptr, _title, _defaultMessage, GUIUtil::_LOCALE_LABEL_DONE(),
                          GUIUtil::_LOCALE_LABEL_BACK());
}

void BaseOAuth::invokeHandler(Event& event) {
    validateInvokeURL(event.data.toText());
}

bool BaseOAuth::validateInvokeURL(const std::string& url) {
    const std::string verifier = getAuthVerifier(url);
    if (!verifier.empty()) {
        startRequestAccessToken(verifier);
    }
    return !verifier.empty();
}

void BaseOAuth::validateInputMessage(const InputBox* inputBox) {
    if (inputBox->isConfirmed()) {
        startRequestAccessToken(inputBox->message());
    } else {
        onAPIActionFailed(this);
    }
}

std::optional<ParsedUrl> BaseOAuth::parseRedirect(const std::string& url) const {
    const auto expected = ParsedUrl::parse(_redirect_URI);
    auto address = ParsedUrl::parse(url);
    return expected && address && address->resource() == expected->resource() ? address : std::nullopt;
}

std::string BaseOAuth::verifierIn(const ParsedUrl& redirect, std::string_view parameter) {
    const std::string value = redirect.parameter(parameter).value_or("");
    const auto end = std::ranges::find_if_not(
        value, [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '-' || c == '_' || c == '\\'; });
    return end == value.begin() ? REFUSED_VERIFIER : std::string(value.begin(), end);
}

// The access token

void BaseOAuth::startRequestAccessToken(const std::string& verifier) {
    const auto params = make<Params>();
    params->addParam("oauth_token", requestToken() ? requestToken()->key() : "")->addParam("oauth_verifier", verifier);
    sendAccessToken(params, false);
}

void BaseOAuth::sendAccessToken(const Params* params, bool isByQuery) {
    const auto exchange = make<OAuthAccessToken>(this, *_accessTokenDetails, this);
    exchange->requestToken = requestToken();
    dropSignIn();
    _accessToken = exchange;
    exchange->send({}, params, _signature, isByQuery);
}

// Ending a run

void BaseOAuth::onAPIActionSucceeded(Object* dispatcher) {
    if (isDropped(dispatcher)) {
        return;
    }
    if (as<OAuthRequestToken>(dispatcher)) {
        startAuthorize();
    } else if (as<OAuthAccessToken>(dispatcher) && !_accessToken->token()) {
        onAPIActionFailed(dispatcher);
    } else if (as<OAuthAccessToken>(dispatcher) || isInspectAccessToken(dispatcher)) {
        onComplete();
        onEnd();
    }
}

void BaseOAuth::onAPIActionFailed(Object* dispatcher) {
    if (isDropped(dispatcher)) {
        return;
    }
    if (!isInspectAccessToken(dispatcher)) {
        dropSignIn();
    } else if (isTokenRejected(*as<BaseAPIAction>(dispatcher))) {
        clearToken();
        startRequestToken();
    }
    if (_isSilence) {
        onEnd();
    } else {
        showFailAlert();
    }
}

void BaseOAuth::onComplete() {
    if (_accessToken && _accessToken->token()) {
        setToken(_accessToken->token());
        dropSignIn();
    }
    _isConfirmed = true;
    dispatchEventWith(Event::COMPLETE);
}

void BaseOAuth::onEnd() {
    closeProcessingAlert();
    releaseWaiters(std::exchange(_isConfirmed, false));
    dispatchEventWith(Event::CLOSE);
}

void BaseOAuth::dropSignIn() {
    _requestToken = nullptr;
    _accessToken = nullptr;
    _authorizeBox = nullptr;
    Runtime::current().removeEventListeners(Runtime::INVOKE, this);
}

void BaseOAuth::abandonSignIn() {
    dropSignIn();
    releaseWaiters(false);
}

bool BaseOAuth::isDropped(const Object* dispatcher) const {
    const auto* step = as<const OAuthProcessToken>(dispatcher);
    return step && step != _requestToken.get() && step != _accessToken.get();
}

void BaseOAuth::releaseWaiters(bool isSignedIn) {
    for (const auto& waiter : std::exchange(_waiters, {})) {
        guarded([&] { waiter(isSignedIn && token()); });
    }
}

bool BaseOAuth::isActionOn(const Object* dispatcher, const std::string& url) {
    const auto* action = as<const BaseAPIAction>(dispatcher);
    // With the service off every address is empty; the steps of a sign-in are no checks even then.
    return action && !url.empty() && action->requestDetails().requestURL == url;
}

// Alerts

void BaseOAuth::showFailAlert() {
    if (!PopUpManager::isPopUp(_failAlert)) {
        _failAlert = GUIUtil::createAlertOnIssue(
            _LOCALE_ALERT_MESSAGE_ON_ISSUE(), {},
            {{GUIUtil::_LOCALE_LABEL_BACK(), tied(this, [this] { closeFailAlertHandler(); })}});
    }
}

void BaseOAuth::closeFailAlertHandler() {
    onEnd();
}

void BaseOAuth::showProcessingAlert() {
    closeProcessingAlert();
    _processingAlert =
        GUIUtil::createAlert(GUIUtil::_LOCALE_MESSAGE_PROCESSING(), GUIUtil::_LOCALE_TITLE_AUTHENTICATION(), {});
}

void BaseOAuth::closeProcessingAlert() {
    if (Alert* alert = std::exchange(_processingAlert, nullptr)) {
        alert->close();
    }
}

} // namespace vantor
