#pragma once

#include "platform/net/Http.h"
#include "platform/net/OAuthSigner.h"
#include "vantor/util/Params.h"

namespace vantor {

class BaseOAuth;
class OAuthToken;
class WebViewResponseBox;

/// Hears how an action ended. The dispatcher is the action; a sign-in flow also passes itself.
class IAPIActionListener : public virtual Object {
public:
    virtual void onAPIActionSucceeded(Object* dispatcher) = 0;
    virtual void onAPIActionFailed(Object* dispatcher) = 0;
};

struct BaseRequestDetails {
    std::string httpMethod;
    /// Absolute and without a query; empty when the service is off.
    std::string requestURL;
    /// Sent with every request that is built from these details.
    Ref<Params> requestParams = {};
};

/// The one file of an upload.
struct UploadFile {
    Bytes content;
    std::string fileName;
    std::string dataField = "Filedata";
    std::string contentType = "application/octet-stream";
};

/// One request to a social network's web API. While it is pending it keeps itself and its listener alive.
class BaseAPIAction : public virtual Object {
public:
    static constexpr const char* RESPONSE_FORMAT_JSON = "RESPONSE_FORMAT_JSON";
    static constexpr const char* RESPONSE_FORMAT_TOKEN = "RESPONSE_FORMAT_TOKEN";

    BaseAPIAction(BaseOAuth* oauth, BaseRequestDetails requestDetails, IAPIActionListener* listener = nullptr);

    const BaseRequestDetails& requestDetails() const { return _requestDetails; }
    /// The reply as parsed JSON, an `OAuthToken` or text, by `responseFormats`.
    const Value& responseData() const { return _object; }
    bool hasResponseData() const { return !_object.isNull(); }
    /// The HTTP status of the reply; 0 without one.
    int status() const { return _status; }
    /// Whether it waits for a sign-in or a reply. One whose sign-in gave no token ends without a word to its listener.
    bool isPending() const { return _isPending; }

    /// `response` is null for a step that has nothing to send. A reply that does not fit the format is a failure.
    virtual void actionSuccessedHandler(const HttpResponse* response);
    virtual void actionFailedHandler(const HttpResponse& response);

    /// One of the two formats above; anything else keeps the reply as text.
    std::string responseFormats;

protected:
    /// The parameters go into the body, and so do the protocol's when it is signed.
    HttpRequest getURLRequest(const std::string& method, const std::string& contentType,
                              const Params* additionalRequestParams = nullptr,
                              OAuthSignature signature = OAuthSignature::NONE) const;
    /// The parameters go into the query, the protocol's into the header only.
    HttpRequest getURLRequestByQuery(const std::string& method, const std::string& contentType,
                                     const Params* additionalRequestParams = nullptr,
                                     OAuthSignature signature = OAuthSignature::NONE) const;

    /// Loads the request in the background, or shows it as a page: in the system browser if `isBundleURL` or if there
    /// is no in-app web view, else in the dialog that is returned. A browser that does not open is a failure.
    Ref<WebViewResponseBox> sendURLRequest(HttpRequest request, bool isNavigated = false, bool isBundleURL = false);
    /// What hears the reply of a request: it ends the wait and reports a success or a failure. It keeps the action
    /// and its listener alive until then.
    Http::Callback listenToLoader();
    /// Posts a multipart form. The signature covers neither the file nor `params`.
    void sendURLRequestWithFile(const Params* params, OAuthSignature signature, const UploadFile& file);
    /// Runs the sign-in, and `send` if that ends with a token.
    void sendAfterSignIn(bool isSilence, std::function<void()> send);

    /// Sets the response data; false if the reply is not of the expected form.
    virtual bool processEventData(const std::string& data);
    virtual OAuthToken* signingToken() const;

    Weak<BaseOAuth> _oauth;
    BaseRequestDetails _requestDetails;
    Weak<IAPIActionListener> _listener;
    Value _object;

private:
    Ref<Params> parameterSet(const Params* additionalRequestParams) const;
    /// Adds the protocol's parameters to `fields`, and the header to `request`.
    void sign(HttpRequest& request, FormFields& fields) const;

    int _status = 0;
    bool _isPending = false;
};

} // namespace vantor
