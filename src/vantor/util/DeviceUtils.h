#pragma once

#include "vantor/services/ITrackInfo.h"

#include <optional>
#include <string>

namespace platform {
struct Bitmap;
}

namespace vantor {

/// Facts about the device and the app.
class DeviceUtils {
public:
    static constexpr uint32_t DEVICE_UNKNOWN = 0;
    static constexpr uint32_t DEVICE_IPHONE = 1;
    static constexpr uint32_t DEVICE_IPAD = 2;
    static constexpr uint32_t DEVICE_ANDROID_LINUX = 4;
    static constexpr uint32_t DEVICE_WINDOWS = 8;
    static constexpr uint32_t DEVICE_MAC_OS = 16;
    static constexpr uint32_t DEVICE_LINUX = 32;
    static constexpr uint32_t DEVICE_DESKTOP = DEVICE_WINDOWS | DEVICE_MAC_OS | DEVICE_LINUX;
    static constexpr uint32_t DEVICE_IOS = DEVICE_IPHONE | DEVICE_IPAD;
    static constexpr uint32_t DEVICE_PORTABLE = DEVICE_IOS | DEVICE_ANDROID_LINUX;

    static constexpr const char* TRACK_PARAM_DEVICE_TYPE_STRING = "Device Type";
    static constexpr const char* TRACK_PARAM_DEVICE_LANG_STRING = "Device Lang";
    static constexpr const char* TRACK_PARAM_DEVICE_RUNTIME_VERSION_STRING = "Device Runtime Version";
    static constexpr const char* TRACK_PARAM_DEVICE_RESOLUTION_STRING = "Device Resolution";
    static constexpr const char* TRACK_PARAM_DEVICE_GPU_CONDITION_STRING = "Device GPU Condition";
    static constexpr const char* TRACK_PARAM_DEVICE_APP_VERSION_STRING = "Device App Version";

    /// The `DEVICE_` bits.
    static uint32_t deviceType();
    /// Whether the device has one of these `DEVICE_` bits.
    static bool isDevice(uint32_t kinds) { return (deviceType() & kinds) != 0; }
    /// The operating system and the maker, in lower case.
    static std::string DEVICE_INFORMATION();
    static std::string deviceUID();
    static std::string language();
    static std::string runtimeVersion();
    /// "720 x 1280 [320dpi]"
    static std::string resolution();
    static std::string gpuCondition();
    static bool hasPhysicalKeyboard();

    static std::string appID();
    static std::string appName();
    static std::string appVersion();
    static bool isDebug() { return appID().ends_with("debug"); }
    /// The page that holds the app, in a web build.
    static std::optional<std::string> browserURL();

    /// Gives `returnObject` back with the six `TRACK_PARAM_` fields written into it.
    static Value::Map getTrackInfo(const std::string& type, Value::Map returnObject);
    /// The same, for those who take an `ITrackInfo`.
    static ITrackInfo& trackInfo();

    /// Set by the world.
    static inline bool isLandScape = false;
};

/// The stage, at `scale` pixels per unit.
Bitmap getSnapShot(double scale = 1);

} // namespace vantor
