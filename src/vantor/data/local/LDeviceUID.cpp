/*
 * Loads this installation's identity through the local data manager, which is given
 * `deviceUIDFactory` to make a new one. The identifier is the slot's key, and the slot number is a
 * constant, so `slotID()` does not throw for a new identity.
 */
#include "vantor/data/local/LDeviceUID.h"

#include "platform/storage/EncryptedStore.h"
#include "vantor/data/local/LocalDataManager.h"

namespace vantor {

namespace {
constexpr int32_t DEVICE_SLOT_ID = 9999;
}

LDeviceUID::LDeviceUID(std::string key) : LBaseSlotData(std::move(key), DEVICE_SLOT_ID) {}

LDeviceUID* LDeviceUID::current() {
    // Asked for before the world has registered it, a sound identity would otherwise look unreadable.
    registerClassAlias<LDeviceUID>();
    LocalDataManager* manager = LocalDataManager::CURRENT_MANAGER();
    if (auto* identity = manager->load(CLASS_ALIAS_NAME, deviceUIDFactory).object<LDeviceUID>()) {
        return identity;
    }
    // The unreadable entry has to be out of the way before the second load.
    manager->setAside(CLASS_ALIAS_NAME);
    return manager->load(CLASS_ALIAS_NAME, deviceUIDFactory).object<LDeviceUID>();
}

Ref<LDeviceUID> LDeviceUID::deviceUIDFactory() {
    std::string id;
    // The groups add up to 16 bytes, giving 32 hexadecimal digits and 4 hyphens. Each byte takes
    // two digits, so 10 becomes 0A.
    for (const size_t groupBytes : {4, 2, 2, 2, 6}) {
        id += id.empty() ? "" : "-";
        for (const uint8_t byte : secureRandomBytes(groupBytes)) {
            id += fmt::format("{:02X}", byte);
        }
    }
    return make<LDeviceUID>(id);
}

} // namespace vantor
