#include "vantor/util/Params.h"

#include "platform/core/Strings.h"
#include "platform/net/UrlText.h"
#include "platform/storage/Json.h"

#include <algorithm>

namespace vantor {

namespace {

std::string encode(const std::string& text) {
    return percentEncode(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"));
}

} // namespace

Params* Params::addParam(const std::string& name, const Value& value) {
    if (value.isNull() || value == Value("")) {
        return this;
    }
    if (value.isObject() && !value.object<Params>() && !value.object<SharedRecord>()) {
        throw Error("Unknown type of parameter value.");
    }
    const auto entry = std::ranges::find(_entries, name, &Entries::value_type::first);
    if (entry == _entries.end()) {
        _entries.emplace_back(name, value);
    } else {
        entry->second = value;
    }
    return this;
}

Params* Params::merge(const Params* link) {
    if (link) {
        for (const auto& [name, value] : link->_entries) {
            addParam(name, value);
        }
    }
    return this;
}

Params* Params::merge(const Value::Map& link) {
    for (const auto& [name, value] : link) {
        addParam(name, value);
    }
    return this;
}

Ref<Params> Params::clone() const {
    return make<Params>()->merge(this);
}

Value Params::getParam(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entries::value_type::first);
    return entry == _entries.end() ? Value() : entry->second;
}

std::string Params::toString(std::string_view delimiter, bool isURLEncoded) const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : _entries) {
        const std::string text = valueToString(value);
        pairs.push_back(name + "=" + (isURLEncoded ? encode(text) : text));
    }
    return join(pairs, delimiter);
}

std::string Params::valueToString(const Value& value) {
    if (const auto* bag = value.object<Params>()) {
        return bag->toString();
    }
    if (const auto* record = value.object<SharedRecord>()) {
        return toJson(record->fields);
    }
    return value.isText() || value.isNumber() ? value.toText() : toJson(value);
}

Ref<Url> Url::clone() const {
    auto copy = make<Url>(mainURL);
    copy->merge(this);
    return copy;
}

std::string Url::toString(std::string_view delimiter, bool isURLEncoded) const {
    const bool hasBoth = !mainURL.empty() && !entries().empty();
    return mainURL + (hasBoth ? "?" : "") + Params::toString(delimiter, isURLEncoded);
}

} // namespace vantor
