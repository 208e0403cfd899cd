#pragma once

#include "vantor/services/api/BaseAPIAction.h"
#include "vantor/services/api/OAuthToken.h"

namespace vantor {

/// A step of a sign-in whose reply is a token.
class OAuthProcessToken : public BaseAPIAction {
public:
    OAuthProcessToken(BaseOAuth* oauth, BaseRequestDetails requestDetails, IAPIActionListener* listener = nullptr);

    /// Null before a reply.
    OAuthToken* token() const { return responseData().object<OAuthToken>(); }
    /// A step without an address succeeds at once, with no token.
    void send(const std::string& contentType, const Params* additionalRequestParams = nullptr,
              OAuthSignature signature = OAuthSignature::NONE, bool isByQuery = false);
};

class OAuthRequestToken : public OAuthProcessToken {
public:
    using OAuthProcessToken::OAuthProcessToken;
};

/// Exchanges the player's consent for the access token.
class OAuthAccessToken : public OAuthProcessToken {
public:
    using OAuthProcessToken::OAuthProcessToken;

    /// This step is signed with the request token, as no other is held yet.
    Ref<OAuthToken> requestToken;

protected:
    OAuthToken* signingToken() const override { return requestToken; }
};

/// Opens the page on which the player consents.
class OAuthAuthorize : public BaseAPIAction {
public:
    using BaseAPIAction::BaseAPIAction;

    /// The dialog that shows the page; null if it went to the system browser.
    Ref<WebViewResponseBox> send(const std::string& contentType, bool isBundleURL,
                                 const Params* additionalRequestParams = nullptr);
};

} // namespace vantor
