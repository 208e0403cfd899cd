#pragma once

#include "vantor/constants/ServiceSettings.h"
#include "vantor/data/records/BaseRecord.h"
#include "vantor/services/RequestLoader.h"

namespace vantor {

/// The base addresses of the online services, and their switch to a relay host in a region that blocks them.
/// An empty address means that the service is off.
class URI : public IRequestLoaderListener {
public:
    /// Ends in "/".
    static std::string SCRIPT_DOMAIN();
    /// Ends in "id=": a file's identifier completes it.
    static std::string PROMOTE_RESOURSE_DOMAIN();
    /// Ends in "/".
    static std::string FB_GRAPHIC_URL();
    /// The relay host's twins of the three, which take their place in a region that blocks them.
    static std::string PROXY_SCRIPT_DOMAIN() { return ServiceSettings::PROXY_SCRIPT_DOMAIN(); }
    static std::string PROXY_PROMOTE_RESOURSE_DOMAIN() { return ServiceSettings::PROXY_PROMOTE_RESOURCE_DOMAIN(); }
    static std::string PROXY_FB_GRAPHIC_URL() { return ServiceSettings::PROXY_FB_GRAPH_URL(); }
    /// The address of a hosted script; empty when the domain or the identifier is.
    static std::string scriptEndpoint(const std::string& deploymentId);

    explicit URI(bool isDebug = false);

    /// Applies the remembered region. It must run before any address is built.
    void switchURI();
    /// Asks `ipGeo`, or else the configured geolocation service, for the region, until it answers. A forced key
    /// replaces the answer, in debug mode only.
    void checkURI(const std::string& ipGeo = {}, const std::string& forceRegionKey = {});
    void clearLocationKey() { record.clear(); }

    void onComplete(const LoadEvent& event) override;
    void onError(const LoadEvent&) override {}

    /// The remembered region.
    BaseRecord record{"GeoLocation", "regionKey", ""};

protected:
    bool isBlocked() const;
    static void replaceURI() { _usesProxy = true; }

private:
    void enterRegion(const std::string& regionKey);

    static inline bool _usesProxy = false;

    bool _isDebug;
    std::string _forceRegionKey;
    Ref<RequestLoader> _loader;
};

} // namespace vantor
