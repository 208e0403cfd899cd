#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// RFC 4648, padded, on one line.
std::string encodeBase64(std::string_view bytes);
/// Line breaks and blanks are skipped. Nothing for text that is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace platform
