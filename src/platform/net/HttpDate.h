#pragma once

#include <optional>
#include <string>

namespace platform {

/// Reads the value of a "Date" header as seconds since 1970-01-01 UTC.
std::optional<double> parseHttpDate(const std::string& text);

} // namespace platform
