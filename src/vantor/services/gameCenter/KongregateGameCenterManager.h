#pragma once

#include "platform/net/PortalClient.h"
#include "vantor/services/gameCenter/DefaultGameCenterManager.h"

#include <memory>
#include <optional>

namespace platform {
class DisplayObject;
class ToggleButton;
} // namespace platform

namespace vantor {

/// The game centre of a web build on the Kongregate portal: sign-in and scores go through the portal's client.
class KongregateGameCenterManager : public DefaultGameCenterManager {
public:
    /// Dispatched when the player is signed in.
    static constexpr const char* STATUS_SIGN_IN = "Status Sign In";

    /// The host hands the client in; without one the manager is not supported. Debug mode tells each step in an alert.
    explicit KongregateGameCenterManager(std::shared_ptr<PortalClient> client, bool isDebug = false);

    bool isSupported() const override { return _client != nullptr; }
    bool hasSignInRecord() const override { return true; }
    /// Whether the client has loaded.
    bool isAvaliable() const { return _isLoaded; }
    bool isGuest() const { return !_isLoaded || _client->isGuest(); }
    double user_id() const { return _isLoaded ? _client->getUserId() : 0; }
    std::optional<std::string> username() const;
    std::optional<std::string> token() const;

    /// Loads the client.
    void setUpGameCenter() override;
    void signIn(bool isSlient = false) override;
    /// False for a guest.
    bool submitScore(const std::string& scoreID, int32_t score) override;

    /// Signs in when pressed, and turns selected once the player is signed in.
    Ref<ToggleButton> createLoginButton(DisplayObject* icon = nullptr, DisplayObject* selectedIcon = nullptr);

protected:
    virtual void loadCompleteHandler();
    virtual void loadFailHandler();
    virtual void signInHandler();
    virtual void pushNotification(const std::string& message, DisplayObject* icon = nullptr);

private:
    void debugAlert(const std::string& message) const;

    std::shared_ptr<PortalClient> _client;
    bool _isDebug;
    bool _isLoaded = false;
};

} // namespace vantor
