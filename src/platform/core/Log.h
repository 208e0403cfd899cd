#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Writes one diagnostic line to standard error. Any thread may call it.
void traceLine(std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    traceLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the lines to `sink` instead; an empty one restores standard error.
void setTraceSink(std::function<void(std::string_view)> sink);

} // namespace platform
