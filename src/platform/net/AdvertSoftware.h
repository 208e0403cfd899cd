#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The Chartboost advert software, as far as the game calls it.
class ChartboostSoftware {
public:
    enum class Device { OTHER, ANDROID, IOS };
    enum class Advert { INTERSTITIAL, REWARDED_VIDEO, MORE_APPS };

    /// What a callback is told. The error is set for a failure, the reward for a completed rewarded video.
    struct Report {
        std::string location;
        std::string error;
        int reward = 0;
    };

    /// None on the desktop; a platform that has the software puts it here before the game starts.
    static inline std::shared_ptr<ChartboostSoftware> installed;

    virtual ~ChartboostSoftware() = default;

    virtual Device device() const = 0;
    /// Throws if the software cannot start.
    virtual void start(const std::string& appID, const std::string& appSignature) = 0;
    virtual bool isSupported() const = 0;
    virtual bool isAnyViewVisible() const = 0;
    virtual void setAutoCaching(bool isOn) = 0;
    virtual void subscribe(const std::string& callbackName, std::function<void(const Report&)> callback) = 0;
    virtual bool has(Advert advert, const std::string& location) const = 0;
    virtual void cache(Advert advert, const std::string& location) = 0;
    virtual void show(Advert advert, const std::string& location) = 0;
};

/// The Vungle advert software, as far as the game calls it.
class VungleSoftware {
public:
    /// Flags of `PlayConfiguration::orientation`.
    static constexpr int LANDSCAPE = 1;
    static constexpr int PORTRAIT = 2;
    static constexpr int ANDROID_AUTO_ROTATE = 4;
    static constexpr int ANDROID_MATCH_VIDEO = 8;

    struct PlayConfiguration {
        int orientation = 0;
        bool isIncentive = false;
        bool isBackButtonEnabledAtOnce = false;
        bool isSoundEnabled = true;
    };

    /// What "AD_VIEWED" tells, both in one unit.
    struct Viewing {
        double watched = 0;
        double length = 0;
    };

    /// None on the desktop; a platform that has the software puts it here before the game starts.
    static inline std::shared_ptr<VungleSoftware> installed;

    virtual ~VungleSoftware() = default;

    /// Throws if the software cannot start.
    virtual void start(const std::vector<std::string>& appIDs) = 0;
    virtual bool isSupported() const = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void subscribe(const std::string& eventName, std::function<void(const Viewing&)> callback) = 0;
    virtual void play(const PlayConfiguration& configuration) = 0;
};

} // namespace platform
