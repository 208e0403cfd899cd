/*
 * Builds the parameters of Twitter calls and sends them signed with HMAC-SHA1. The static methods
 * each create an action, start it at once and return it, with the outcome going to the listener.
 * The credential check is sent directly, while the other calls wait for sendAfterSignIn(). A
 * failed call passes through actionFailedHandler(), which can also alert the player.
 */
#include "vantor/services/twitter/TwitterAPI.h"

#include "platform/storage/Json.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

Ref<Params> TwitterParams::account_verifyCredentials(bool include_entities, bool skip_status) {
    return make<Params>()->addParam("include_entities", include_entities)->addParam("skip_status", skip_status);
}

Ref<Params> TwitterParams::statuses_update(const std::string& status, const std::string& in_reply_to_status_id,
                                           const Value& lat, const Value& long_, const std::string& place_id) {
    return make<Params>()->merge({{"status", status},
                                  {"in_reply_to_status_id", in_reply_to_status_id},
                                  {"lat", lat},
                                  {"long", long_},
                                  {"place_id", place_id}});
}

Ref<Params> TwitterParams::statuses_updateWithMedia(const std::string& status, const std::string& in_reply_to_status_id,
                                                    const Value& lat, const Value& long_, const std::string& place_id) {
    // The parameters equal those of a plain update, because the picture travels separately as an
    // UploadFile.
    return statuses_update(status, in_reply_to_status_id, lat, long_, place_id);
}

std::string TwitterAPI::REQUEST_URL(const std::string& action) {
    return ServiceSettings::TWITTER_API_URL("1.1/" + action);
}

std::string TwitterAPI::VERIFY_URL() {
    // Built by the same function as the URL that send() records, so that comparing the two strings
    // identifies a credential check.
    return REQUEST_URL(VERIFY_ACTION);
}

TwitterAPI::TwitterAPI(BaseOAuth* oauth, IAPIActionListener* listener) : BaseAPIAction(oauth, {}, listener) {}

Ref<TwitterAPI> TwitterAPI::account_verifyCredentials(BaseOAuth* oauth, Params* params, IAPIActionListener* listener) {
    const auto api = make<TwitterAPI>(oauth, listener);
    api->sendHTTPGet(VERIFY_ACTION, params);
    return api;
}

Ref<TwitterAPI> TwitterAPI::statuses_update(BaseOAuth* oauth, Params* params, IAPIActionListener* listener) {
    const auto api = make<TwitterAPI>(oauth, listener);
    api->sendHTTPPost("statuses/update.json", params);
    return api;
}

Ref<TwitterAPI> TwitterAPI::statuses_updateWithMedia(BaseOAuth* oauth, Params* params, Bytes media,
                                                     IAPIActionListener* listener) {
    const auto api = make<TwitterAPI>(oauth, listener);
    api->sendWithFile(HttpRequest::POST, "statuses/update_with_media.json", params,
                      {std::move(media), "image.jpeg", "media[]"});
    return api;
}

void TwitterAPI::sendHTTPGet(const std::string& action, Params* params, const std::string& format) {
    send(HttpRequest::GET, action, params, format);
}

void TwitterAPI::sendHTTPPost(const std::string& action, Params* params) {
    send(HttpRequest::POST, action, params);
}

void TwitterAPI::send(const std::string& method, const std::string& action, Params* params, const std::string& format) {
    // Recorded before any sign-in starts; actionFailedHandler() later uses the URL to tell which
    // call failed.
    _requestDetails = {method, REQUEST_URL(action)};
    responseFormats = format;
    // The lambda may run only after the sign-in, when the caller's pointer may no longer be valid,
    // so it holds its own reference to the parameters.
    const auto sendNow = [this, method, params = Ref<Params>(params)] {
        sendURLRequest(getURLRequestByQuery(method, HttpRequest::FORM, params, OAuthSignature::HMAC_SHA1));
    };
    // TwitterOAuth checks its access token with this very call. Sent through sendAfterSignIn(),
    // the check would wait for the sign-in it is part of.
    if (action == VERIFY_ACTION) {
        sendNow();
    } else {
        sendAfterSignIn(false, sendNow);
    }
}

void TwitterAPI::sendWithFile(const std::string& method, const std::string& action, Params* params, UploadFile file) {
    _requestDetails = {method, REQUEST_URL(action)};
    // The parameters and the picture are kept in the lambda until the sign-in is done.
    sendAfterSignIn(false, [this, params = Ref<Params>(params), file = std::move(file)] {
        sendURLRequestWithFile(params, OAuthSignature::HMAC_SHA1, file);
    });
}

void TwitterAPI::actionFailedHandler(const HttpResponse& response) {
    BaseAPIAction::actionFailedHandler(response);
    // A body that cannot be parsed counts as a null value and leads to no alert.
    const Value errors = parseJson(response.body).value_or(Value())["errors"];
    // Only the first error is shown: {"errors":[{"message":"Too long"}]} brings up "Too long". A
    // failed credential check stays silent here, since it belongs to the sign-in and not to a
    // tweet.
    if (_requestDetails.requestURL != VERIFY_URL() && !errors.array().empty() && errors.array()[0].has("message")) {
        GUIUtil::createAlertWithBack(verbatim(errors.array()[0]["message"].toText()), "Cannot Tweet");
    }
}

} // namespace vantor
