#include "vantor/util/DeviceUtils.h"

#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Engine.h"
#include "vantor/data/local/LDeviceUID.h"
#include "vantor/util/BitOperations.h"

namespace vantor {

namespace {

constexpr std::pair<std::string_view, uint32_t> DEVICE_LIST[] = {
    {"ipad", DeviceUtils::DEVICE_IPAD},
    {"iphone", DeviceUtils::DEVICE_IPHONE},
    {"android linux", DeviceUtils::DEVICE_ANDROID_LINUX},
    {"windows", DeviceUtils::DEVICE_WINDOWS},
    {"mac os", DeviceUtils::DEVICE_MAC_OS},
    {"linux", DeviceUtils::DEVICE_LINUX},
};

class DeviceTrackInfo : public ITrackInfo {
    Value::Map getTrackInfo(const std::string& type, Value::Map returnObject) override {
        return DeviceUtils::getTrackInfo(type, std::move(returnObject));
    }
};

} // namespace

uint32_t DeviceUtils::deviceType() {
    const std::string information = DEVICE_INFORMATION();
    uint32_t type = DEVICE_UNKNOWN;
    for (const auto& [text, bit] : DEVICE_LIST) {
        if (contains(information, text)) {
            type |= bit;
        }
    }
    // "android linux" holds "linux" too.
    return BitOperations::isCollideWith(type, DEVICE_ANDROID_LINUX) ? type & ~DEVICE_LINUX : type;
}

std::string DeviceUtils::DEVICE_INFORMATION() {
    return toLower(Device::current().os + " " + Device::current().manufacturer);
}

std::string DeviceUtils::deviceUID() {
    return LDeviceUID::current()->key();
}

std::string DeviceUtils::language() {
    return Device::current().language;
}

std::string DeviceUtils::runtimeVersion() {
    return Device::current().runtimeVersion;
}

std::string DeviceUtils::resolution() {
    const ScreenInfo& screen = Device::current().screen;
    return fmt::format("{} x {} [{}dpi]", screen.width, screen.height, numberToText(screen.dpi));
}

std::string DeviceUtils::gpuCondition() {
    const double scale = Engine::current() ? Engine::current()->contentScaleFactor() : 1;
    return Device::current().driverInfo() + " scale: " + numberToText(scale);
}

bool DeviceUtils::hasPhysicalKeyboard() {
    return Device::current().hasPhysicalKeyboard;
}

std::string DeviceUtils::appID() {
    return Device::current().appID;
}

std::string DeviceUtils::appName() {
    return Device::current().appName;
}

std::string DeviceUtils::appVersion() {
    return Device::current().appVersion;
}

std::optional<std::string> DeviceUtils::browserURL() {
    return Device::current().pageAddress;
}

Value::Map DeviceUtils::getTrackInfo(const std::string&, Value::Map returnObject) {
    returnObject[TRACK_PARAM_DEVICE_TYPE_STRING] = deviceType();
    returnObject[TRACK_PARAM_DEVICE_LANG_STRING] = language();
    returnObject[TRACK_PARAM_DEVICE_RUNTIME_VERSION_STRING] = runtimeVersion();
    returnObject[TRACK_PARAM_DEVICE_RESOLUTION_STRING] = resolution();
    returnObject[TRACK_PARAM_DEVICE_GPU_CONDITION_STRING] = gpuCondition();
    returnObject[TRACK_PARAM_DEVICE_APP_VERSION_STRING] = appVersion();
    return returnObject;
}

ITrackInfo& DeviceUtils::trackInfo() {
    static DeviceTrackInfo info;
    return info;
}

Bitmap getSnapShot(double scale) {
    return Display::captureStage(scale);
}

} // namespace vantor
