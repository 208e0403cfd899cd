#include "vantor/services/facebook/FacebookGraphicAPI.h"

#include "platform/core/Strings.h"
#include "platform/storage/Json.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/game/func/FuncObject.h"
#include "vantor/services/facebook/FacebookOAuth.h"

namespace vantor {
namespace {

using Call = FacebookGraphicAPI::Call;

/// The application lacks a permission, as it does until Facebook has reviewed it.
constexpr int ERROR_PERMISSION = 200;
constexpr const char* SCORE_FIELDS = "score,user";

Call call(FacebookOAuth* oauth, bool isSlience, const std::string& method, const std::string& action,
          const Params* params, IAPIActionListener* listener) {
    const auto api = make<FacebookGraphicAPI>(oauth, listener);
    api->send(isSlience, method, action, params);
    return api;
}

Call asJson(Call api) {
    api->responseFormats = BaseAPIAction::RESPONSE_FORMAT_JSON;
    return api;
}

Params* copyOf(const Params* params) {
    return make<Params>()->merge(params);
}

Params* withScoreFields(const Params* params) {
    return make<Params>()->addParam("fields", SCORE_FIELDS)->merge(params);
}

/// An identifier as one step of a path. Dots are encoded too, or ".." would climb out of it.
std::string pathSegment(const std::string& identifier) {
    return replaceAll(percentEncode(identifier), ".", "%2E");
}

} // namespace

std::string FacebookGraphicAPI::_LOCALE_ALERT_MESSAGE_ON_PENDING() {
    return GUIUtil::_LOCALE_MESSAGE_SORRY() + " " +
           UiText("Facebook is still reviewing the sharing functionality of this game.").shown() + " " +
           GUIUtil::_LOCALE_MESSAGE_ON_TRY_LATER();
}

std::string FacebookGraphicAPI::_LOCALE_ALERT_MESSAGE_ON_ERROR_A() {
    return GUIUtil::_LOCALE_MESSAGE_SORRY() + " " + UiText("Cannot share due to an error").shown();
}

std::string FacebookGraphicAPI::_LOCALE_ALERT_MESSAGE_ON_ERROR_B() {
    return GUIUtil::_LOCALE_MESSAGE_ON_TRY_LATER();
}

FacebookGraphicAPI::FacebookGraphicAPI(FacebookOAuth* oauth, IAPIActionListener* listener)
    : BaseAPIAction(oauth, {}, listener) {}

Call FacebookGraphicAPI::feed(FacebookOAuth* oauth, bool isSlience, const std::string& method, const Params* params,
                              IAPIActionListener* listener) {
    return call(oauth, isSlience, method, "me/feed", params, listener);
}

Call FacebookGraphicAPI::photos(FacebookOAuth* oauth, bool isSlience, const std::string& method, const Params* params,
                                Bytes fileContent, IAPIActionListener* listener) {
    if (method == GET) {
        return call(oauth, isSlience, method, "me/photos", nullptr, listener);
    }
    if (method != POST) {
        throw ArgumentError();
    }
    const auto api = make<FacebookGraphicAPI>(oauth, listener);
    api->sendWithFile(isSlience, method, "me/photos", params, {std::move(fileContent), "image.jpeg"});
    return asJson(api);
}

Call FacebookGraphicAPI::shareOpenGraph(FacebookOAuth* oauth, bool isSlience, const std::string& method,
                                        const std::string& actionType, const Params* params,
                                        IAPIActionListener* listener) {
    return call(oauth, isSlience, method, "me/" + actionType, params, listener);
}

Call FacebookGraphicAPI::score(FacebookOAuth* oauth, bool isSlience, const std::string& method, std::uint32_t score,
                               const Params* params, IAPIActionListener* listener) {
    if (method == POST) {
        params = copyOf(params)->addParam("score", score);
    } else if (method == GET) {
        params = withScoreFields(params);
    } else if (method != DELETE) {
        throw ArgumentError();
    }
    return asJson(call(oauth, isSlience, method, "me/scores", params, listener));
}

Call FacebookGraphicAPI::getFriendScores(FacebookOAuth* oauth, bool isSlience, int limit, const Params* params,
                                         IAPIActionListener* listener) {
    params = withScoreFields(params)->addParam("limit", limit);
    return asJson(call(oauth, isSlience, GET, pathSegment(oauth->appID()) + "/scores", params, listener));
}

Call FacebookGraphicAPI::getTaggableFriends(FacebookOAuth* oauth, bool isSlience, int limit, const Params* params,
                                            IAPIActionListener* listener) {
    params = copyOf(params)->addParam("limit", limit);
    return asJson(call(oauth, isSlience, GET, "v2.4/me/taggable_friends", params, listener));
}

Call FacebookGraphicAPI::getInvitableFriends(FacebookOAuth* oauth, bool isSlience, const Params* params,
                                             IAPIActionListener* listener) {
    return asJson(call(oauth, isSlience, GET, "v2.4/me/invitable_friends", params, listener));
}

Call FacebookGraphicAPI::getProfilePicture(FacebookOAuth* oauth, bool isSlience, const std::string& userid,
                                           const Params* params, bool redirect, IAPIActionListener* listener) {
    if (!redirect) {
        params = copyOf(params)->addParam("redirect", false);
    }
    return asJson(call(oauth, isSlience, GET, "v2.4/" + pathSegment(userid) + "/picture", params, listener));
}

void FacebookGraphicAPI::send(bool isSlience, const std::string& method, const std::string& action,
                              const Params* additionalRequestParams) {
    _requestDetails = {method, ServiceSettings::FB_GRAPH_URL(action)};
    start(isSlience, [this, method, params = Ref<Params>(copyOf(additionalRequestParams))] {
        params->addParam("access_token", _oauth->token()->key());
        sendURLRequest(getURLRequestByQuery(method, HttpRequest::FORM, params));
    });
}

void FacebookGraphicAPI::sendWithFile(bool isSlience, const std::string& method, const std::string& action,
                                      const Params* params, UploadFile file) {
    _requestDetails.httpMethod = method;
    start(isSlience, [this, action, params = Ref<Params>(copyOf(params)), file = std::move(file)] {
        _requestDetails.requestURL =
            ServiceSettings::FB_GRAPH_URL(action + "?access_token=" + percentEncode(_oauth->token()->key()));
        sendURLRequestWithFile(params, OAuthSignature::NONE, file);
    });
}

void FacebookGraphicAPI::start(bool isSlience, const std::function<void()>& closeHandler) {
    if (!isSlience) {
        _resendData = make<FuncObject>([this, closeHandler] { sendAfterSignIn(false, closeHandler); });
    }
    sendAfterSignIn(isSlience, closeHandler);
}

void FacebookGraphicAPI::resend() {
    if (hasResendData()) {
        _resendData->apply();
    }
}

void FacebookGraphicAPI::actionFailedHandler(const HttpResponse& response) {
    BaseAPIAction::actionFailedHandler(response);
    const Value error = parseJson(response.body).value_or(Value())["error"];
    if (!error.isMap()) {
        return;
    }
    GUIUtil::createAlertOnIssue(error["code"].toNumber() == ERROR_PERMISSION
                                    ? _LOCALE_ALERT_MESSAGE_ON_PENDING()
                                    : _LOCALE_ALERT_MESSAGE_ON_ERROR_A() + " (error code #" + error["code"].toText() +
                                          "). " + _LOCALE_ALERT_MESSAGE_ON_ERROR_B());
}

} // namespace vantor
