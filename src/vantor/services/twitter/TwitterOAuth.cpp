/*
 * Supplies the Twitter-specific steps of the OAuth sign-in that BaseOAuth runs. The constructor
 * sets the addresses for the request token, the consent page and the access token.
 * startAuthorize() needs the request token, and getAuthVerifier() matches the redirect against
 * that same token.
 */
#include "vantor/services/twitter/TwitterOAuth.h"

#include "vantor/constants/ServiceSettings.h"
#include "vantor/services/twitter/TwitterAPI.h"

namespace vantor {
namespace {

constexpr int STATUS_UNAUTHORIZED = 401;

} // namespace

TwitterOAuth::TwitterOAuth(std::string title, std::string defaultMessage, std::string redirect_uri,
                           OAuthConsumer consumer, bool isBundleURL)
    : BaseOAuth(LOCAL_DATA_NAME, std::move(title), std::move(defaultMessage), std::move(redirect_uri),
                OAuthSignature::HMAC_SHA1, std::move(consumer)),
      _isBundleURL(isBundleURL) {
    _requestTokenDetails = {HttpRequest::POST, ServiceSettings::TWITTER_API_URL("oauth/request_token"),
                            make<Params>()->addParam("oauth_callback", _redirect_URI)};
    _authorizeDetails = {HttpRequest::GET, ServiceSettings::TWITTER_API_URL("oauth/authorize")};
    _accessTokenDetails = {HttpRequest::POST, ServiceSettings::TWITTER_API_URL("oauth/access_token")};
}

bool TwitterOAuth::isInspectAccessToken(const Object* dispatcher) const {
    return isActionOn(dispatcher, TwitterAPI::VERIFY_URL());
}

bool TwitterOAuth::isTokenRejected(const BaseAPIAction& inspection) const {
    // Other failures, such as a server error, do not count as a rejected token.
    return inspection.status() == STATUS_UNAUTHORIZED;
}

void TwitterOAuth::validateAccessToken() {
    // Passes itself as the listener, so the result of the check comes back to this sign-in.
    TwitterAPI::account_verifyCredentials(this, TwitterParams::account_verifyCredentials(), this);
}

void TwitterOAuth::startAuthorize() {
    if (!requestToken()) {
        onAPIActionFailed(this);
        return;
    }
    if (requestToken()->hasAuthCallback) {
        // Has to happen before sendAuthorize() opens the page.
        _authorizeDetails->requestURL = ServiceSettings::TWITTER_API_URL("oauth/authenticate");
    }
    sendAuthorize({}, make<Params>()->addParam("oauth_token", requestToken()->key()), _isBundleURL);
}

std::string TwitterOAuth::getAuthVerifier(const std::string& url) const {
    const auto redirect = parseRedirect(url);
    if (!redirect || !requestToken()) {
        return {};
    }
    // With the pending key "abc", a redirect with denied=abc means refusal, and one with
    // oauth_token=abc yields its verifier. A redirect for another token yields an empty string.
    if (redirect->parameter("denied") == requestToken()->key()) {
        return REFUSED_VERIFIER;
    }
    return redirect->parameter("oauth_token") == requestToken()->key() ? verifierIn(*redirect, "oauth_verifier") : "";
}

} // namespace vantor
