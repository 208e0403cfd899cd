#include "vantor/services/facebook/FacebookInspectAccessToken.h"

#include "vantor/constants/ServiceSettings.h"
#include "vantor/services/api/BaseOAuth.h"

namespace vantor {

std::string FacebookAppAccessToken::URL() {
    return ServiceSettings::FB_GRAPH_URL("oauth/access_token");
}

FacebookAppAccessToken::FacebookAppAccessToken(BaseOAuth* oauth, IAPIActionListener* listener)
    : BaseAPIAction(oauth, {HttpRequest::GET, URL()}, listener) {}

void FacebookAppAccessToken::send() {
    const OAuthConsumer& app = _oauth->consumer();
    const auto params = make<Params>();
    params->merge({{"client_id", app.key}, {"client_secret", app.secret}, {"grant_type", "client_credentials"}});
    sendURLRequest(getURLRequestByQuery(HttpRequest::GET, {}, params));
}

bool FacebookAppAccessToken::processEventData(const std::string& data) {
    _token = OAuthToken::fromReply(data);
    return BaseAPIAction::processEventData(data) && !_token->key().empty();
}

std::string FacebookInspectAccessToken::URL() {
    return ServiceSettings::FB_GRAPH_URL("debug_token");
}

FacebookInspectAccessToken::FacebookInspectAccessToken(BaseOAuth* oauth, IAPIActionListener* listener)
    : BaseAPIAction(oauth, {HttpRequest::GET, URL()}, listener), _appToken(make<FacebookAppAccessToken>(oauth, this)) {
    responseFormats = RESPONSE_FORMAT_JSON;
}

void FacebookInspectAccessToken::send(const std::string& inputTokenKey) {
    _inputTokenKey = inputTokenKey;
    _appToken->send();
}

void FacebookInspectAccessToken::onAPIActionSucceeded(Object*) {
    const auto params = make<Params>();
    params->addParam("input_token", _inputTokenKey)->addParam("access_token", _appToken->token()->key());
    sendURLRequest(getURLRequestByQuery(HttpRequest::GET, {}, params));
}

void FacebookInspectAccessToken::onAPIActionFailed(Object*) {
    actionFailedHandler({.error = "No application token"});
}

} // namespace vantor
