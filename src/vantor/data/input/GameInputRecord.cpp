/*
 * Translates between the control names of one stored record and `GamePad` function bits, in both
 * directions.
 */
#include "vantor/data/input/GameInputRecord.h"

#include "vantor/constants/GamePad.h"
#include "vantor/util/BitOperations.h"

namespace vantor {

std::string GameInputRecord::getControlId(uint32_t gamePadId) const {
    for (const auto& entry : data()) {
        // The lookup goes through `getGamePadId`, so an entry that is no number counts as `EMPTY`.
        // If several controls match, the first in the order of `data()` wins.
        if (BitOperations::isCollideWith(getGamePadId(entry.first), gamePadId)) {
            return entry.first;
        }
    }
    return NO_CONTROL;
}

uint32_t GameInputRecord::getGamePadId(const std::string& controlId) const {
    const auto entry = data().find(controlId);
    // The device's name is an entry too, and might read as a number.
    return entry != data().end() && entry->second.isNumber() ? entry->second.toUint() : GamePad::EMPTY;
}

bool GameInputRecord::isInverted(const std::string& controlId) const {
    const uint32_t bits = getGamePadId(controlId);
    // The inversion bit counts only together with the axis bit.
    return BitOperations::isCollideWith(bits, GamePad::AXIS) &&
           BitOperations::isCollideWith(bits, GamePad::INVERT_AXIS);
}

} // namespace vantor
