#pragma once

#include "vantor/services/api/BaseOAuth.h"

namespace vantor {

/// The Facebook sign-in: OAuth 2. Its consumer is the application's identifier and secret.
class FacebookOAuth : public BaseOAuth {
public:
    static constexpr const char* LOCAL_DATA_NAME = "OAuth Facebook Access Token";
    static constexpr const char* RESPONSE_TYPE_CODE = "code";
    static constexpr const char* RESPONSE_TYPE_TOKEN = "token";
    static constexpr const char* RESPONSE_TYPE_CODE_TOKEN = "code token";

    /// With `isBundleURL` the player consents in the system browser, which then opens the app at `redirect_uri`.
    /// Each sign-in sends `state` followed by a random text, and accepts only a redirect that brings both back.
    FacebookOAuth(std::string title, std::string defaultMessage, std::string redirect_uri, OAuthConsumer consumer,
                  bool isBundleURL = false, std::string state = {}, std::string response_type = RESPONSE_TYPE_CODE,
                  const std::vector<std::string>& scope = {});

    bool isBundleURL() const { return _isBundleURL; }
    const std::string& appID() const { return consumer().key; }

    /// Forgets the token. The default `redirectURL` is the root of the mobile site.
    void logout(const std::string& redirectURL = {});

    void onAPIActionSucceeded(Object* dispatcher) override;

protected:
    bool isInspectAccessToken(const Object* dispatcher) const override;
    bool isTokenRejected(const BaseAPIAction& inspection) const override;
    void validateAccessToken() override;
    void startAuthorize() override;
    std::string getAuthVerifier(const std::string& url) const override;
    void startRequestAccessToken(const std::string& code) override;

private:
    std::string _response_type;
    bool _isBundleURL;
    std::string _statePrefix;
    std::string _state;
};

} // namespace vantor
