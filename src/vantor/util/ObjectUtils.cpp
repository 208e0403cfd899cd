#include "vantor/util/ObjectUtils.h"

#include "platform/core/Strings.h"
#include "platform/net/UrlText.h"
#include "vantor/util/Params.h"

namespace vantor {

Value ObjectUtils::mergeObjects(const Value& obj1, const Value& obj2) {
    Value::Map merged = obj2.map();
    merged.insert(obj1.map().begin(), obj1.map().end());
    return merged.empty() ? Value() : Value(std::move(merged));
}

std::string ObjectUtils::getValuesAsString(const Value& obj, std::string_view delimiter) {
    Value::Array values = obj.array();
    for (const auto& entry : obj.map()) {
        values.push_back(entry.second);
    }
    std::vector<std::string> texts;
    for (const Value& value : values) {
        if (value.isText() || value.object<Params>()) {
            texts.push_back(percentEncode(Params::valueToString(value)));
        }
    }
    return join(texts, delimiter);
}

} // namespace vantor
