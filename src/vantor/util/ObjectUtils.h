#pragma once

#include "vantor/Prelude.h"

#include <string>
#include <string_view>

namespace vantor {

/// Operations on plain maps of named values.
struct ObjectUtils {
    static size_t length(const Value& obj) { return obj.map().size(); }
    static bool hasProperty(const Value& obj) { return length(obj) > 0; }

    /// The values of both, those of `obj2` winning; null when neither has any.
    static Value mergeObjects(const Value& obj1, const Value& obj2);
    static Value clone(const Value& object) { return mergeObjects(object, {}); }

    /// The texts and query bags of an array or map, each percent-encoded. Other values are skipped.
    static std::string getValuesAsString(const Value& obj, std::string_view delimiter = ",");
};

} // namespace vantor
