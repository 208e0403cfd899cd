/*
 * Gives the template areas one shared spelling, each value repeating its constant's name. They are
 * C strings, so compare them by content: `==` between two `const char*` compares addresses.
 */
#pragma once

namespace vantor {

/// The names of the areas of a layout template.
struct Highlight {
    static constexpr const char* LEFT_DOCK = "LEFT_DOCK";
    static constexpr const char* RIGHT_DOCK = "RIGHT_DOCK";
    static constexpr const char* TOP_DOCK = "TOP_DOCK";
    static constexpr const char* BOTTOM_DOCK = "BOTTOM_DOCK";
    static constexpr const char* CONTENT = "CONTENT";
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* FOREGROUND = "FOREGROUND";
    static constexpr const char* TITLE = "TITLE";
    static constexpr const char* RESPONSE_AREA = "RESPONSE_AREA";
};

} // namespace vantor
