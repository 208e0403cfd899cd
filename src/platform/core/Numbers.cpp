/*
 * Converts doubles to wrapped 32-bit integers and to text and back, without depending on the
 * locale.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <charconv>

namespace platform {

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double range = 4294967296.0;
    // The signed 64-bit step keeps negatives defined: -1.5 is cut to -1 and wraps to 4294967295.
    // Larger values are first brought into range by the remainder.
    return static_cast<std::uint32_t>(
        static_cast<std::int64_t>(std::abs(value) < range ? value : std::fmod(value, range)));
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0) {
        return "0";
    }
    const bool isPlain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    char buffer[64];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                   isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string_view text(buffer, end.ptr);
    // The library writes at least two exponent digits, so 1e-7 arrives as "1e-07" and leaves as
    // "1e-7".
    return isPlain ? std::string(text) : replaceAll(text, "e-0", "e-");
}

double textToNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return sign * Infinity;
    }
    // The parser itself would take "nan", "inf" or a second minus as in "--5", so the first
    // character is checked here.
    if (text.find_first_of("0123456789.") != 0) {
        return NaN;
    }
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    const char* last = text.data() + text.size();
    double value = 0;
    const auto read = std::from_chars(text.data() + (isHex ? 2 : 0), last, value,
                                      isHex ? std::chars_format::hex : std::chars_format::general);
    // The whole text must be used up: "12px" stops at the "p" and gives NaN.
    return read.ec == std::errc() && read.ptr == last ? sign * value : NaN;
}

} // namespace platform
