#pragma once

#include "vantor/services/api/BaseOAuth.h"

namespace vantor {

/// The Twitter sign-in: OAuth 1.0a.
class TwitterOAuth : public BaseOAuth {
public:
    static constexpr const char* LOCAL_DATA_NAME = "OAuth Twitter Access Token";

    /// With `isBundleURL` the player consents in the system browser, which then opens the app at `redirect_uri`.
    TwitterOAuth(std::string title, std::string defaultMessage, std::string redirect_uri, OAuthConsumer consumer,
                 bool isBundleURL = false);

    bool isBundleURL() const { return _isBundleURL; }

protected:
    bool isInspectAccessToken(const Object* dispatcher) const override;
    bool isTokenRejected(const BaseAPIAction& inspection) const override;
    void validateAccessToken() override;
    void startAuthorize() override;
    std::string getAuthVerifier(const std::string& url) const override;

private:
    bool _isBundleURL;
};

} // namespace vantor
