#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. None depends on the C locale.
namespace platform {

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& texts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Changes the case of letters of every script.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::string toValidUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
/// At most the first `count` characters.
std::string firstCharacters(std::string_view text, std::size_t count);

} // namespace platform
