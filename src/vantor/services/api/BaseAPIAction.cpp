#include "vantor/services/api/BaseAPIAction.h"

#include "platform/device/NativeWebView.h"
#include "platform/net/Browser.h"
#include "platform/net/MultipartForm.h"
#include "platform/net/RandomToken.h"
#include "platform/storage/Json.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/responseBoxes/WebViewResponseBox.h"
#include "vantor/services/api/BaseOAuth.h"

namespace vantor {

BaseAPIAction::BaseAPIAction(BaseOAuth* oauth, BaseRequestDetails requestDetails, IAPIActionListener* listener)
    : _oauth(oauth), _requestDetails(std::move(requestDetails)), _listener(listener) {}

Ref<Params> BaseAPIAction::parameterSet(const Params* additionalRequestParams) const {
    return make<Params>()->merge(_requestDetails.requestParams)->merge(additionalRequestParams);
}

HttpRequest BaseAPIAction::getURLRequest(const std::string& method, const std::string& contentType,
                                         const Params* additionalRequestParams, OAuthSignature signature) const {
    HttpRequest request{.url = _requestDetails.requestURL, .method = method, .contentType = contentType};
    FormFields fields = decodeForm(parameterSet(additionalRequestParams)->toString());
    if (signature != OAuthSignature::NONE) {
        sign(request, fields);
    }
    request.body = encodeForm(fields);
    return request;
}

HttpRequest BaseAPIAction::getURLRequestByQuery(const std::string& method, const std::string& contentType,
                                                const Params* additionalRequestParams, OAuthSignature signature) const {
    const std::string query = parameterSet(additionalRequestParams)->toString();
    HttpRequest request{.url = _requestDetails.requestURL + (query.empty() ? "" : "?" + query),
                        .method = method,
                        .contentType = contentType};
    if (signature != OAuthSignature::NONE) {
        FormFields fields = decodeForm(query);
        sign(request, fields);
    }
    return request;
}

void BaseAPIAction::sign(HttpRequest& request, FormFields& fields) const {
    const OAuthToken* token = signingToken();
    const OAuthSigner signer{.consumer = _oauth->consumer(),
                             .token = token ? OAuthCredentials{token->key(), token->secret} : OAuthCredentials{},
                             .nonce = randomToken(),
                             .timestamp = static_cast<std::int64_t>(Date::now().time / 1000)};
    signer.sign(_requestDetails.httpMethod, _requestDetails.requestURL, fields);
    request.headers.push_back({"Authorization", OAuthSigner::authorization(fields)});
}

OAuthToken* BaseAPIAction::signingToken() const {
    return _oauth->token();
}

Ref<WebViewResponseBox> BaseAPIAction::sendURLRequest(HttpRequest request, bool isNavigated, bool isBundleURL) {
    if (isNavigated && !isBundleURL && NativeWebView::isSupported()) {
        const auto box = make<WebViewResponseBox>(nullptr, nullptr, GUIUtil::_LOCALE_TITLE_AUTHENTICATION());
        if (box->loadURL(request.url)) {
            box->show();
            return box;
        }
        actionFailedHandler({.error = "The page has no secure address"});
        return nullptr;
    }
    if (isNavigated || isBundleURL) {
        if (!openInBrowser(request.url)) {
            actionFailedHandler({.error = "The browser did not open"});
        }
        return nullptr;
    }
    _isPending = true;
    request.isConfidential = true;
    Http::send(std::move(request), nullptr, listenToLoader());
    return nullptr;
}

Http::Callback BaseAPIAction::listenToLoader() {
    return [self = Ref<BaseAPIAction>(this), listener = Ref<Object>(_listener)](const HttpResponse& response) {
        self->_isPending = false;
        self->_status = response.status;
        if (response.ok()) {
            self->actionSuccessedHandler(&response);
        } else {
            self->actionFailedHandler(response);
        }
    };
}

void BaseAPIAction::sendURLRequestWithFile(const Params* params, OAuthSignature signature, const UploadFile& file) {
    MultipartForm form;
    for (const auto& [name, value] : params ? params->entries() : Params::Entries()) {
        if (value.toBool()) {
            form.addField(name, Params::valueToString(value));
        }
    }
    form.addField("Filename", file.fileName);
    form.addFile(file.dataField, file.fileName, file.contentType,
                 std::string(file.content.begin(), file.content.end()));
    form.addField("Upload", "Submit Query");

    HttpRequest request = getURLRequest(HttpRequest::POST, form.contentType(), nullptr, signature);
    request.body = form.body();
    sendURLRequest(std::move(request));
}

void BaseAPIAction::sendAfterSignIn(bool isSilence, std::function<void()> send) {
    _isPending = true;
    _oauth->signIn(isSilence, [self = Ref<BaseAPIAction>(this), listener = Ref<Object>(_listener),
                               send = std::move(send)](bool isSignedIn) {
        self->_isPending = false;
        if (isSignedIn) {
            send();
        }
    });
}

void BaseAPIAction::actionSuccessedHandler(const HttpResponse* response) {
    if (response && !processEventData(response->body)) {
        actionFailedHandler({.status = response->status, .error = "The answer is not of the expected form"});
        return;
    }
    trace("[Debug] Action succeeded.");
    if (_listener) {
        _listener->onAPIActionSucceeded(this);
    }
}

void BaseAPIAction::actionFailedHandler(const HttpResponse& response) {
    // Not the body: a service may quote the request, tokens and all.
    trace("[Debug] Action failed: {}", response.error);
    if (_listener) {
        _listener->onAPIActionFailed(this);
    }
}

bool BaseAPIAction::processEventData(const std::string& data) {
    if (responseFormats == RESPONSE_FORMAT_JSON) {
        const auto parsed = parseJson(data);
        _object = parsed.value_or(Value());
        return parsed.has_value();
    }
    if (responseFormats == RESPONSE_FORMAT_TOKEN) {
        const auto token = OAuthToken::fromReply(data);
        token->setKey(percentEncode(token->key()));
        token->secret = percentEncode(token->secret);
        _object = token;
        return !token->key().empty();
    }
    _object = data;
    return true;
}

} // namespace vantor
