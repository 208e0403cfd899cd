#pragma once

#include <cstdint>

namespace vantor {

/// The functions of a game pad, one bit each.
struct GamePad {
    /// The entry of a controller's record that holds its name.
    static constexpr const char* DEVICE_NAME = "deviceName";

    static constexpr uint32_t EMPTY = 0;

    static constexpr uint32_t LEFT_STICK_XAXIS = 1U << 0;
    static constexpr uint32_t LEFT_STICK_YAXIS = 1U << 1;
    static constexpr uint32_t RIGHT_STICK_XAXIS = 1U << 2;
    static constexpr uint32_t RIGHT_STICK_YAXIS = 1U << 3;
    static constexpr uint32_t XAXIS = LEFT_STICK_XAXIS | RIGHT_STICK_XAXIS;
    static constexpr uint32_t YAXIS = LEFT_STICK_YAXIS | RIGHT_STICK_YAXIS;
    static constexpr uint32_t AXIS = XAXIS | YAXIS;

    static constexpr uint32_t PAD_UP = 1U << 4;
    static constexpr uint32_t PAD_DOWN = 1U << 5;
    static constexpr uint32_t PAD_LEFT = 1U << 6;
    static constexpr uint32_t PAD_RIGHT = 1U << 7;

    static constexpr uint32_t BUTTON_A = 1U << 8;  ///< Bottom face button.
    static constexpr uint32_t BUTTON_B = 1U << 9;  ///< Right face button.
    static constexpr uint32_t BUTTON_C = 1U << 10; ///< Left face button.
    static constexpr uint32_t BUTTON_D = 1U << 11; ///< Top face button.
    static constexpr uint32_t BUTTON_L1 = 1U << 12;
    static constexpr uint32_t BUTTON_R1 = 1U << 13;
    static constexpr uint32_t BUTTON_L2 = 1U << 14;
    static constexpr uint32_t BUTTON_R2 = 1U << 15;
    static constexpr uint32_t BUTTON_L3 = 1U << 16;
    static constexpr uint32_t BUTTON_R3 = 1U << 17;
    static constexpr uint32_t MID_BUTTON_L = 1U << 18;
    static constexpr uint32_t MID_BUTTON_R = 1U << 19;

    /// Added to an axis whose direction is reversed.
    static constexpr uint32_t INVERT_AXIS = 1U << 20;
};

} // namespace vantor
