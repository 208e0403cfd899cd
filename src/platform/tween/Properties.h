#pragma once

#include <map>
#include <string>

namespace platform {

/// Values for the named numbers of a `Tweenable`: `{{"x", 10}, {"alpha", 0}}`.
using Properties = std::map<std::string, double, std::less<>>;

} // namespace platform
