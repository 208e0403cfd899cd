/*
 * Holds the built-in tables that translate a controller's own control identifiers into `GamePad`
 * bits. Each constructor fills the `_mapping` of its base class, and `writeTo` copies that table
 * into a record. The manager picks a table by device name and writes it only into an empty record.
 */
#include "vantor/data/input/GameInputMappings.h"

#include "vantor/constants/GamePad.h"
#include "vantor/data/input/GameInputRecord.h"

namespace vantor {

void BaseGameInputMapping::writeTo(GameInputRecord& setting) const {
    // Sets just the controls in the table; other properties of the record stay as they are, so old
    // entries must be cleared beforehand.
    for (const auto& [controlId, gamePadId] : _mapping) {
        setting.setProperty(controlId, gamePadId);
    }
}

XBox360Mapping::XBox360Mapping() {
    // Buttons are numbered on from the axes: four axes take 0 to 3, so the first button is
    // `BUTTON_4`. The same holds for the other two tables.
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},  {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_2", GamePad::RIGHT_STICK_XAXIS}, {"AXIS_3", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_4", GamePad::BUTTON_A},        {"BUTTON_5", GamePad::BUTTON_B},
        {"BUTTON_6", GamePad::BUTTON_C},        {"BUTTON_7", GamePad::BUTTON_D},
        {"BUTTON_8", GamePad::BUTTON_L1},       {"BUTTON_9", GamePad::BUTTON_R1},
        {"BUTTON_10", GamePad::BUTTON_L2},      {"BUTTON_11", GamePad::BUTTON_R2},
        {"BUTTON_12", GamePad::MID_BUTTON_L},   {"BUTTON_13", GamePad::MID_BUTTON_R},
        {"BUTTON_14", GamePad::BUTTON_L3},      {"BUTTON_15", GamePad::BUTTON_R3},
        {"BUTTON_16", GamePad::PAD_UP},         {"BUTTON_17", GamePad::PAD_DOWN},
        {"BUTTON_18", GamePad::PAD_LEFT},       {"BUTTON_19", GamePad::PAD_RIGHT},
    };
}

PS4Mapping::PS4Mapping() {
    // The order differs from the Xbox table. `AXIS_3` and `AXIS_4` are L2 and R2, which pushes the
    // right stick's vertical axis to `AXIS_5`, and the face buttons start with `BUTTON_C`. Numbers
    // 16 and 17 have no entry, so a record filled from this table has no function for them.
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},  {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_2", GamePad::RIGHT_STICK_XAXIS}, {"AXIS_3", GamePad::BUTTON_L2},
        {"AXIS_4", GamePad::BUTTON_R2},         {"AXIS_5", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_6", GamePad::PAD_UP},          {"BUTTON_7", GamePad::PAD_DOWN},
        {"BUTTON_8", GamePad::PAD_LEFT},        {"BUTTON_9", GamePad::PAD_RIGHT},
        {"BUTTON_10", GamePad::BUTTON_C},       {"BUTTON_11", GamePad::BUTTON_A},
        {"BUTTON_12", GamePad::BUTTON_B},       {"BUTTON_13", GamePad::BUTTON_D},
        {"BUTTON_14", GamePad::BUTTON_L1},      {"BUTTON_15", GamePad::BUTTON_R1},
        {"BUTTON_18", GamePad::MID_BUTTON_L},   {"BUTTON_19", GamePad::MID_BUTTON_R},
        {"BUTTON_20", GamePad::BUTTON_L3},      {"BUTTON_21", GamePad::BUTTON_R3},
    };
}

RockCandyMapping_XP::RockCandyMapping_XP() {
    // L2 and R2 share `AXIS_2`, so its value has two bits set: 16384 | 32768 = 49152. Test for
    // either with `&`, since `==` against one of them fails. With five axes, the buttons start at
    // 5.
    _mapping = {
        {"AXIS_0", GamePad::LEFT_STICK_XAXIS},
        {"AXIS_1", GamePad::LEFT_STICK_YAXIS},
        {"AXIS_2", GamePad::BUTTON_L2 | GamePad::BUTTON_R2},
        {"AXIS_3", GamePad::RIGHT_STICK_XAXIS},
        {"AXIS_4", GamePad::RIGHT_STICK_YAXIS},
        {"BUTTON_5", GamePad::PAD_UP},
        {"BUTTON_6", GamePad::PAD_DOWN},
        {"BUTTON_7", GamePad::PAD_LEFT},
        {"BUTTON_8", GamePad::PAD_RIGHT},
        {"BUTTON_9", GamePad::BUTTON_A},
        {"BUTTON_10", GamePad::BUTTON_B},
        {"BUTTON_11", GamePad::BUTTON_C},
        {"BUTTON_12", GamePad::BUTTON_D},
        {"BUTTON_13", GamePad::BUTTON_L1},
        {"BUTTON_14", GamePad::BUTTON_R1},
        {"BUTTON_15", GamePad::MID_BUTTON_L},
        {"BUTTON_16", GamePad::MID_BUTTON_R},
        {"BUTTON_17", GamePad::BUTTON_L3},
        {"BUTTON_18", GamePad::BUTTON_R3},
    };
}

} // namespace vantor
