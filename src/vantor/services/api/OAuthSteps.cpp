#include "vantor/services/api/OAuthSteps.h"

namespace vantor {

OAuthProcessToken::OAuthProcessToken(BaseOAuth* oauth, BaseRequestDetails requestDetails, IAPIActionListener* listener)
    : BaseAPIAction(oauth, std::move(requestDetails), listener) {
    responseFormats = RESPONSE_FORMAT_TOKEN;
}

void OAuthProcessToken::send(const std::string& contentType, const Params* additionalRequestParams,
                             OAuthSignature signature, bool isByQuery) {
    if (_requestDetails.requestURL.empty()) {
        actionSuccessedHandler(nullptr);
        return;
    }
    const std::string& method = _requestDetails.httpMethod;
    sendURLRequest(isByQuery ? getURLRequestByQuery(method, contentType, additionalRequestParams, signature)
                             : getURLRequest(method, contentType, additionalRequestParams, signature));
}

Ref<WebViewResponseBox> OAuthAuthorize::send(const std::string& contentType, bool isBundleURL,
                                             const Params* additionalRequestParams) {
    return sendURLRequest(getURLRequestByQuery(_requestDetails.httpMethod, contentType, additionalRequestParams), true,
                          isBundleURL);
}

} // namespace vantor
