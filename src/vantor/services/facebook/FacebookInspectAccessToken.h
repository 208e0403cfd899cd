#pragma once

#include "vantor/services/api/BaseAPIAction.h"

namespace vantor {

/// Fetches the token by which the application itself may ask about a player's token.
class FacebookAppAccessToken : public BaseAPIAction {
public:
    static std::string URL();

    explicit FacebookAppAccessToken(BaseOAuth* oauth, IAPIActionListener* listener = nullptr);

    void send();
    /// Null before a reply.
    OAuthToken* token() const { return _token; }

protected:
    bool processEventData(const std::string& data) override;

private:
    Ref<OAuthToken> _token;
};

/// Asks the Graph API what a player's token is worth.
class FacebookInspectAccessToken : public BaseAPIAction, public IAPIActionListener {
public:
    static std::string URL();

    explicit FacebookInspectAccessToken(BaseOAuth* oauth, IAPIActionListener* listener = nullptr);

    void send(const std::string& inputTokenKey);

    bool isValid() const { return field("is_valid").toBool(); }
    const Value& appID() const { return field("app_id"); }
    const Value& application() const { return field("application"); }
    const Value& expiresAt() const { return field("expires_at"); }
    const Value& issuedAt() const { return field("issued_at"); }
    const Value& scopes() const { return field("scopes"); }
    const Value& userID() const { return field("user_id"); }
    const Value& metadata() const { return field("metadata"); }

    /// The outcome of the application token's request.
    void onAPIActionSucceeded(Object* dispatcher) override;
    void onAPIActionFailed(Object* dispatcher) override;

private:
    const Value& field(std::string_view name) const { return responseData()["data"][name]; }

    Ref<FacebookAppAccessToken> _appToken;
    std::string _inputTokenKey;
};

} // namespace vantor
