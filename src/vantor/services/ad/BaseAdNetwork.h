#pragma once

#include "vantor/services/ITrackInfo.h"

namespace vantor {

/// An advert network, as the mediation sees it. It reports what happens as `Event::CHANGE`, whose data is the name of
/// an analytics event, or a map of that event's parameters with its name among them.
class IAdNetwork : public EventDispatcher, public ITrackInfo {
public:
    /// Whether the network's software works on this device.
    virtual bool isSupported() const = 0;
    /// Whether one of its adverts is on screen.
    virtual bool isVisible() const = 0;
    virtual const std::string& name() const = 0;
    /// That of the network's software.
    virtual const std::string& version() const = 0;

    /// Registers the network's ad types with the manager.
    virtual void setup() = 0;
    virtual void closeAll() = 0;
};

/// The base of the adapters: it reports their steps, and silences the game while an advert shows.
class BaseAdNetwork : public IAdNetwork {
public:
    static constexpr const char* TRACK_EVENT_NOT_SUPPORT = "Ad Network Not Support";
    static constexpr const char* TRACK_EVENT_REQUEST_AD = "Ad Requested";
    static constexpr const char* TRACK_EVENT_SHOW_AD = "Ad Show Success";
    static constexpr const char* TRACK_EVENT_FAIL_LOAD_AD = "Ad Load Failure";
    static constexpr const char* TRACK_PARAM_AD_NETWORK_NAME_STRING = "Ad Network Name";
    static constexpr const char* TRACK_PARAM_AD_NETWORK_SDK_VER_STRING = "Ad Network SDK Version";

    explicit BaseAdNetwork(std::string name, std::string version = "unknown", bool isDebug = false);

    bool isSupported() const override { return _isSupported; }
    bool isVisible() const override { return _isVisible; }
    const std::string& name() const override { return _name; }
    const std::string& version() const override { return _version; }
    /// The manager's.
    bool isEnabled() const;

    void setup() override {}
    void closeAll() override {}
    Value::Map getTrackInfo(const std::string& type, Value::Map returnObject) override;

protected:
    /// Runs `start`; if it throws or answers false, the network is not supported for the rest of the run.
    void startSoftware(const std::function<bool()>& start);

    void onNotSupport();
    void onLoadFailure(const std::string& errorMsg = {});
    void onAdRequest();
    /// Mutes the sound without touching the stored setting, so that quitting meanwhile leaves no trace.
    void onAdShow();
    void onAdClose();

private:
    void report(Value event);

    bool _isSupported = true;
    bool _isVisible = false;
    std::string _name;
    std::string _version;
    bool _isDebug;
};

} // namespace vantor
