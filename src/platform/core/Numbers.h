#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

/// Stands for "not given" wherever a real is optional.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();
inline constexpr double PI = 3.141592653589793;

/// Cuts toward zero and wraps; NaN and the infinities give 0.
std::uint32_t toUint32(double value);
std::int32_t toInt32(double value);

/// The nearest whole number, halves going up (-2.5 gives -2).
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// `value`, or `fallback` when it is not given.
inline double orElse(double value, double fallback) {
    return std::isnan(value) ? fallback : value;
}

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberToText(double value);

/// Reads a decimal or "0x" number with optional space around it. An empty text is 0, anything else NaN.
double textToNumber(std::string_view text);

} // namespace platform
