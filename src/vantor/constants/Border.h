#pragma once

#include <cstdint>

namespace vantor {

/// Flags that choose an edge, a corner or the middle of a rectangle.
struct Border {
    static constexpr uint32_t LEFT = 1;
    static constexpr uint32_t RIGHT = 2;
    static constexpr uint32_t CENTER = 4;
    static constexpr uint32_t TOP = 8;
    static constexpr uint32_t BOTTOM = 16;
    static constexpr uint32_t MIDDLE = 32;

    static constexpr uint32_t TOP_LEFT = TOP | LEFT;
    static constexpr uint32_t TOP_RIGHT = TOP | RIGHT;
    static constexpr uint32_t TOP_CENTER = TOP | CENTER;
    static constexpr uint32_t BOTTOM_LEFT = BOTTOM | LEFT;
    static constexpr uint32_t BOTTOM_RIGHT = BOTTOM | RIGHT;
    static constexpr uint32_t BOTTOM_CENTER = BOTTOM | CENTER;
    static constexpr uint32_t MIDDLE_LEFT = MIDDLE | LEFT;
    static constexpr uint32_t MIDDLE_RIGHT = MIDDLE | RIGHT;
    static constexpr uint32_t MIDDLE_CENTER = MIDDLE | CENTER;

    static constexpr uint32_t HORIZONTAL = LEFT | RIGHT | CENTER;
    static constexpr uint32_t VERTICAL = TOP | BOTTOM | MIDDLE;
    /// Centred on both axes; not the union of every flag.
    static constexpr uint32_t ALL = MIDDLE_CENTER;
};

} // namespace vantor
