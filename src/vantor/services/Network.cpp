/*
 * Probes whether the internet can be reached, tells the listener and, if asked to, shows the state
 * in an alert. A probe runs from startNetworkConnection through checkConnectionHandler, which ends
 * it on success. On failure the monitor is left running while the alert offers a retry or a
 * cancel.
 */
#include "vantor/services/Network.h"

#include "platform/net/UrlMonitor.h"
#include "platform/ui/Alert.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

namespace {

// Made at the first call and shared by all Network objects, so start and stop act on one common
// probe.
UrlMonitor& monitor() {
    static const auto shared = make<UrlMonitor>(ServiceSettings::NETWORK_PROBE_URL());
    return *shared;
}

} // namespace

void Network::checkNetworkConnection() {
    if (_listener) {
        _listener->onNetworkAvailable();
    }
}

void Network::startNetworkConnection() {
    // Clears the alert and listener of an earlier probe, so that a retry does not leave them
    // doubled.
    stopNetworkConnection();
    if (showAlert) {
        _alert = GUIUtil::createAlert("Accessing internet...", "Network Status",
                                      {{"Cancel", tied(this, [this] { stopNetworkConnection(); })}});
    }
    monitor().addEventListener(UrlMonitor::STATUS, this, &Network::checkConnectionHandler);
    monitor().start();
}

void Network::stopNetworkConnection() {
    monitor().stop();
    removeAlert();
    monitor().removeEventListeners(UrlMonitor::STATUS, this);
}

void Network::checkConnectionHandler() {
    if (monitor().available()) {
        stopNetworkConnection();
        checkNetworkConnection();
        return;
    }
    removeAlert();
    if (showAlert) {
        _alert = GUIUtil::createAlertNoInternet(
            {}, {},
            {{GUIUtil::_LOCALE_LABEL_RETRY(), tied(this, [this] { startNetworkConnection(); })},
             {GUIUtil::_LOCALE_LABEL_CANCEL(), tied(this, [this] { stopNetworkConnection(); })}});
    }
    if (_listener) {
        _listener->onNetworkUnavailable();
    }
}

void Network::removeAlert() {
    // The member is emptied before the popup goes, so a repeated call finds nothing to remove.
    if (const auto alert = std::exchange(_alert, nullptr)) {
        PopUpManager::removePopUp(alert, true);
    }
}

} // namespace vantor
