#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vantor {

class GameInputRecord;

/// The `GamePad` functions of the controls of a known family of controllers.
class BaseGameInputMapping {
public:
    void writeTo(GameInputRecord& setting) const;

protected:
    std::map<std::string, uint32_t> _mapping;
};

struct XBox360Mapping : BaseGameInputMapping {
    XBox360Mapping();
};

struct PS4Mapping : BaseGameInputMapping {
    PS4Mapping();
};

struct RockCandyMapping_XP : BaseGameInputMapping {
    RockCandyMapping_XP();
};

} // namespace vantor
