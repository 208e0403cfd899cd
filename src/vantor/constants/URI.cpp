/*
 * Chooses between the direct and the relay addresses by the region the player is in. `switchURI`
 * applies the region remembered from an earlier run, while `checkURI` asks for the current one and
 * `onComplete` stores the answer. The choice is a static flag shared by all instances, and it only
 * ever turns on, so leaving the blocked region takes effect at the next start.
 */
#include "vantor/constants/URI.h"

#include "platform/storage/Json.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

namespace {
constexpr const char* BLOCKED_REGION = "CN";
}

std::string URI::SCRIPT_DOMAIN() {
    return _usesProxy ? PROXY_SCRIPT_DOMAIN() : ServiceSettings::SCRIPT_DOMAIN();
}

std::string URI::PROMOTE_RESOURSE_DOMAIN() {
    return _usesProxy ? PROXY_PROMOTE_RESOURSE_DOMAIN() : ServiceSettings::PROMOTE_RESOURCE_DOMAIN();
}

std::string URI::FB_GRAPHIC_URL() {
    return _usesProxy ? PROXY_FB_GRAPHIC_URL() : ServiceSettings::FB_GRAPH_URL();
}

std::string URI::scriptEndpoint(const std::string& deploymentId) {
    const std::string domain = SCRIPT_DOMAIN();
    // No separator is added after the domain, which must end in "/" itself.
    return domain.empty() || deploymentId.empty() ? "" : domain + "macros/s/" + deploymentId + "/exec";
}

URI::URI(bool isDebug) : _isDebug(isDebug) {}

void URI::switchURI() {
    if (isBlocked()) {
        replaceURI();
    }
}

void URI::checkURI(const std::string& ipGeo, const std::string& forceRegionKey) {
    if (!_isDebug && !forceRegionKey.empty()) {
        trace("[WARNING] Only can force URI region when debug.");
    }
    // The key is only kept here. It is used in `onComplete`, so even a forced region needs an
    // address to ask and an answer that parses.
    _forceRegionKey = _isDebug ? forceRegionKey : "";

    const std::string address = ipGeo.empty() ? ServiceSettings::GEOLOCATION_URL() : ipGeo;
    if (!address.empty()) {
        _loader = make<RequestLoader>(this);
        _loader->load(HttpRequest{.url = address});
    }
}

void URI::onComplete(const LoadEvent& event) {
    const auto answer = parseJson(event.data);
    if (!answer) {
        return;
    }
    const std::string regionKey = _forceRegionKey.empty() ? (*answer)["country_code"].toText() : _forceRegionKey;
    if (_isDebug) {
        trace("[Vantor] Region Key: {}", regionKey);
    }
    try {
        // An `IOError` from storing the region leaves `enterRegion` before the switch and the
        // alert.
        enterRegion(regionKey);
    } catch (const IOError&) {
        // The next start asks again.
        return;
    }
}

bool URI::isBlocked() const {
    return record.value().toText() == BLOCKED_REGION;
}

void URI::enterRegion(const std::string& regionKey) {
    // An unchanged region ends here, so the alert appears when the region changes and not at every
    // start.
    if (regionKey == record.value().toText()) {
        return;
    }
    record.setValue(regionKey);
    if (isBlocked()) {
        replaceURI();
        GUIUtil::createAlertOnIssue(GUIUtil::_LOCALE_MESSAGE_LOCATION_BLOCK_SERVICE() + " " +
                                    GUIUtil::_LOCALE_MESSAGE_ON_RESTART());
    }
}

} // namespace vantor
