#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Compact JSON text. Whole numbers have no fraction, a date is its time in milliseconds, bytes are an array of
/// numbers and a `Serializable` is its members. NaN, the infinities and other objects become null.
std::string toJson(const Value& value);

/// Nothing when the text is not JSON or is nested unreasonably deep.
std::optional<Value> parseJson(std::string_view text);

} // namespace platform
