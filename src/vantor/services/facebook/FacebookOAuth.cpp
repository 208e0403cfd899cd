#include "vantor/services/facebook/FacebookOAuth.h"

#include "platform/net/RandomToken.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/services/facebook/FacebookInspectAccessToken.h"
#include "vantor/util/ObjectUtils.h"

namespace vantor {

FacebookOAuth::FacebookOAuth(std::string title, std::string defaultMessage, std::string redirect_uri,
                             OAuthConsumer consumer, bool isBundleURL, std::string state, std::string response_type,
                             const std::vector<std::string>& scope)
    : BaseOAuth(LOCAL_DATA_NAME, std::move(title), std::move(defaultMessage), std::move(redirect_uri),
                OAuthSignature::NONE, std::move(consumer)),
      _response_type(std::move(response_type)), _isBundleURL(isBundleURL), _statePrefix(std::move(state)) {
    _requestTokenDetails = BaseRequestDetails{};
    _authorizeDetails = {HttpRequest::GET, ServiceSettings::FB_SITE_URL("dialog/oauth"),
                         make<Params>()->merge({
                             {"client_id", appID()},
                             {"redirect_uri", _redirect_URI},
                             {"response_type", _response_type},
                             {"scope", ObjectUtils::getValuesAsString(Value::Array(scope.begin(), scope.end()))},
                             {"display", "touch"},
                         })};
    _accessTokenDetails = {HttpRequest::GET, FacebookAppAccessToken::URL(),
                           make<Params>()->addParam("redirect_uri", _redirect_URI)};
}

void FacebookOAuth::logout(const std::string& redirectURL) {
    if (!token()) {
        return;
    }
    if (!_isBundleURL) {
        Url address(ServiceSettings::FB_MOBILE_SITE_URL("logout.php"));
        address.addParam("next", redirectURL.empty() ? ServiceSettings::FB_MOBILE_SITE_URL("") : redirectURL);
        address.addParam("access_token", token()->key());
        Http::send({.url = address.toString(), .isConfidential = true});
    }
    clearToken();
}

void FacebookOAuth::validateAccessToken() {
    make<FacebookInspectAccessToken>(this, this)->send(token()->key());
}

bool FacebookOAuth::isInspectAccessToken(const Object* dispatcher) const {
    return as<const FacebookInspectAccessToken>(dispatcher) != nullptr;
}

bool FacebookOAuth::isTokenRejected(const BaseAPIAction& inspection) const {
    return inspection.responseData()["data"]["is_valid"] == Value(false);
}

void FacebookOAuth::onAPIActionSucceeded(Object* dispatcher) {
    if (const auto* inspection = as<FacebookInspectAccessToken>(dispatcher); inspection && !inspection->isValid()) {
        onAPIActionFailed(dispatcher);
    } else {
        BaseOAuth::onAPIActionSucceeded(dispatcher);
    }
}

void FacebookOAuth::startAuthorize() {
    _state = _statePrefix + randomToken();
    sendAuthorize({}, make<Params>()->addParam("state", _state), _isBundleURL);
}

std::string FacebookOAuth::getAuthVerifier(const std::string& url) const {
    auto redirect = parseRedirect(url);
    if (!redirect) {
        return {};
    }
    // Where a token was asked for, the whole answer comes in the fragment.
    std::ranges::move(decodeForm(redirect->fragment), std::back_inserter(redirect->query));
    return redirect->parameter("state") == _state ? verifierIn(*redirect, "code") : "";
}

void FacebookOAuth::startRequestAccessToken(const std::string& code) {
    if (_response_type != RESPONSE_TYPE_CODE && _response_type != RESPONSE_TYPE_TOKEN &&
        _response_type != RESPONSE_TYPE_CODE_TOKEN) {
        throw Error("Unknown Response Type.");
    }
    sendAccessToken(
        make<Params>()->merge({{"client_id", appID()}, {"client_secret", consumer().secret}, {"code", code}}), true);
}

} // namespace vantor
