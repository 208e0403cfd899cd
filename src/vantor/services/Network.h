#pragma once

#include "vantor/Prelude.h"

namespace platform {
class Alert;
}

namespace vantor {

class INetworkListener : public virtual Object {
public:
    virtual void onNetworkAvailable() = 0;
    virtual void onNetworkUnavailable() = 0;
};

/// Tells a listener whether the internet can be reached.
class Network : public virtual Object {
public:
    explicit Network(bool showAlert = false, INetworkListener* listener = nullptr)
        : showAlert(showAlert), _listener(listener) {}

    /// Takes the internet to be reachable and says so at once; a request that fails will tell otherwise.
    void checkNetworkConnection();

    /// Whether the probe shows its progress, and offers a retry when it fails.
    bool showAlert;

protected:
    /// Watches the configured probe page until it answers or the probe is stopped.
    void startNetworkConnection();
    void stopNetworkConnection();
    void checkConnectionHandler();

private:
    void removeAlert();

    Weak<INetworkListener> _listener;
    Weak<Alert> _alert;
};

} // namespace vantor
