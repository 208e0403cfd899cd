/*
 * Checks the device type derived from the system and maker strings, and the tracking fields merged
 * into a caller's own.
 */
#include "vantor/util/DeviceUtils.h"
#include "platform/device/Device.h"
#include "support/TestEnvironment.h"

using namespace vantor;

namespace {

TEST(DeviceUtils, TellsTheKindOfDeviceFromSystemAndMaker) {
    // Reads the device as the environment leaves it, so this must come before the loop overwrites
    // it.
    EXPECT_EQ(DeviceUtils::deviceType(), DeviceUtils::DEVICE_LINUX);
    const std::tuple<const char*, const char*, uint32_t> cases[] = {
        {"Linux 3.4", "Android Linux", 4}, {"Windows 10", "", 8}, {"iPhone OS 9 iPad4,1", "", 3}, {"Other", "", 0}};
    for (const auto& [os, maker, type] : cases) {
        Device::current().os = os;
        Device::current().manufacturer = maker;
        EXPECT_EQ(DeviceUtils::deviceType(), type) << os;
    }
}

TEST(DeviceUtils, AddsSixTrackingFieldsToThoseGiven) {
    // "Device Type" is one of the six and replaces the given value, so the count is 6 + 1 = 7, not
    // 8.
    const Value fields = DeviceUtils::trackInfo().getTrackInfo("", {{"kept", 1}, {"Device Type", "old"}});
    EXPECT_EQ(fields.map().size(), 7U);
    EXPECT_EQ(fields["Device Type"], Value(32));
    EXPECT_EQ(fields["Device Resolution"], Value("720 x 1280 [320dpi]"));
}

} // namespace
