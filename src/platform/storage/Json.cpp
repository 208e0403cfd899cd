/*
 * Converts between values and JSON text. Writing builds the text recursively and leaves only the
 * quoting of strings to the nlohmann library; reading lets the library parse everything and then
 * turns its tree into values. Both directions count depth and stop at the limit of checkNesting().
 */
#include "platform/storage/Json.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/storage/Serialization.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// Leaves non-ASCII characters as they are. Invalid UTF-8 is replaced by U+FFFD, where the library
// would throw by default.
std::string quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string write(const Value& value, int depth);

// Serves arrays and byte strings alike; each byte turns into a Value and is written as a number.
template <class Items>
std::string writeArray(const Items& items, int depth) {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        texts.push_back(write(item, depth + 1));
    }
    return "[" + join(texts, ",") + "]";
}

std::string writeMap(const Value::Map& entries, int depth) {
    std::vector<std::string> texts;
    for (const auto& [name, entry] : entries) {
        texts.push_back(quoted(name) + ":" + write(entry, depth + 1));
    }
    return "{" + join(texts, ",") + "}";
}

std::string write(const Value& value, int depth) {
    checkNesting(depth);
    if (value.isText()) {
        return quoted(value.toText());
    }
    if (value.isBool()) {
        return value.toText();
    }
    // NaN and the infinities fail this test, match none of the later ones and end as null in the
    // last line.
    if ((value.isNumber() || value.isDate()) && std::isfinite(value.toNumber())) {
        return numberToText(value.toNumber());
    }
    if (value.isArray()) {
        return writeArray(value.array(), depth);
    }
    if (value.isBytes()) {
        return writeArray(value.bytes(), depth);
    }
    if (value.isMap()) {
        return writeMap(value.map(), depth);
    }
    // An object's members stand at the depth a map's entries would; its class name is not written.
    const auto* object = value.object<Serializable>();
    return object ? writeMap(object->members(), depth) : "null";
}

Value read(const json& node, int depth) {
    checkNesting(depth);
    if (node.is_object()) {
        Value::Map entries;
        for (const auto& [name, entry] : node.items()) {
            entries.emplace(name, read(entry, depth + 1));
        }
        return entries;
    }
    if (node.is_array()) {
        Value::Array items;
        for (const json& item : node) {
            items.push_back(read(item, depth + 1));
        }
        return items;
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_number()) {
        // Numbers become doubles, so whole numbers beyond 2^53 may lose their last digits.
        return node.get<double>();
    }
    return node.is_boolean() ? Value(node.get<bool>()) : Value();
}

} // namespace

std::string toJson(const Value& value) {
    return write(value, 0);
}

std::optional<Value> parseJson(std::string_view text) {
    try {
        return read(json::parse(text), 0);
    } catch (const json::exception&) {
        // Comes from the parser, while the RangeError below comes from checkNesting() on text that
        // did parse.
        return std::nullopt;
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

} // namespace platform
