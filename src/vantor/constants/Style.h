#pragma once

namespace vantor {

/// The direction in which a run of controls is lined up.
struct Style {
    static constexpr const char* VERTICAL = "VERTICAL";
    static constexpr const char* HORIZONTAL = "HORIZONTAL";
};

} // namespace vantor
