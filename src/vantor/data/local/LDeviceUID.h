#pragma once

#include "vantor/data/local/LBaseSlotData.h"

namespace vantor {

/// The identity of this installation: a slot whose key is a random identifier, made once.
class LDeviceUID : public LBaseSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Device UID";

    explicit LDeviceUID(std::string key = {});

    /// The stored identity. One that cannot be read is set aside and replaced.
    static LDeviceUID* current();
    static Ref<LDeviceUID> deviceUIDFactory();

    ClassAlias classAlias() const override { return ClassAlias::of<LDeviceUID>(); }
};

} // namespace vantor
