#pragma once

#include "vantor/data/records/ObjectRecord.h"

namespace vantor {

/// Which `GamePad` functions the controls of one controller stand for. It is stored under the device's identifier.
class GameInputRecord : public ObjectRecord {
public:
    /// Stands for "no control".
    static constexpr const char* NO_CONTROL = " ";

    using ObjectRecord::ObjectRecord;

    /// The control that serves one of these functions.
    std::string getControlId(uint32_t gamePadId) const;
    /// 0 for a control without a function.
    uint32_t getGamePadId(const std::string& controlId) const;
    /// Whether the control is an axis whose direction is reversed.
    bool isInverted(const std::string& controlId) const;
};

} // namespace vantor
