#pragma once

#include <functional>
#include <string>

namespace platform {

/// The client of the game portal that hosts a web build. The desktop has none.
class PortalClient {
public:
    virtual ~PortalClient() = default;

    /// Gets the client ready, and tells later whether that worked. Nothing else may be called before it has.
    virtual void load(std::function<void(bool isLoaded)> onDone) = 0;
    /// `onLogin` is called whenever the player signs in from now on.
    virtual void connect(std::function<void()> onLogin) = 0;

    virtual bool isGuest() const = 0;
    virtual double getUserId() const = 0;
    virtual std::string getUsername() const = 0;
    virtual std::string getGameAuthToken() const = 0;

    /// Throws if the portal cannot show it.
    virtual void showRegistrationBox() = 0;
    virtual void submit(const std::string& statistic, int value) = 0;
};

} // namespace platform
