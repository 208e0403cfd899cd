#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace platform {

class DisplayObject;

/// A display object's property by name, or nothing when it has none of that name. Besides the numbers that can be
/// tweened there are "text", "label", "value", "wordWrap", "isSelected", "isEnabled", "touchable", "visible",
/// "texture", "source", "defaultIcon", "color", "smoothing", "gap" and "padding", where they make sense.
std::optional<Value> namedProperty(DisplayObject* object, std::string_view name);
/// Answers false, and does nothing, when the object has no such property.
bool setNamedProperty(DisplayObject* object, std::string_view name, const Value& value);

} // namespace platform
