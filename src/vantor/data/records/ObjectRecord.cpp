/*
 * Wraps a whole local store as a map of properties. Lookups go through `data`, which gives an
 * empty map when there is no store or it cannot be read, so both cases look like nothing stored.
 */
#include "vantor/data/records/ObjectRecord.h"

#include "platform/core/Strings.h"
#include "platform/storage/LocalStore.h"

namespace vantor {

namespace {

// Decoding first turns a non-ASCII character into one underscore, not one for each of its bytes.
// Different names can meet in one store: "a.b" and "a b" both give "a_b".
std::string sanitize(const std::string& name) {
    std::string result;
    for (const char32_t c : decodeUtf8(name)) {
        const bool isKept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/';
        result += isKept ? static_cast<char>(c) : '_';
    }
    return result;
}

} // namespace

ObjectRecord::ObjectRecord(const std::string& name) {
    try {
        _record = &LocalStore::open(sanitize(name));
    } catch (const ArgumentError&) {
        trace("[Warning] Shared object contain invalid name.");
    }
}

Value ObjectRecord::getProperty(const std::string& propertyName, const Value& defaultValue) {
    // A property can only be found when there is a store, so `_record` needs no check here.
    if (hasProperty(propertyName)) {
        return _record->get(propertyName);
    }
    try {
        setProperty(propertyName, defaultValue);
    } catch (const Error&) {
        // Takes out a default that was set but could not be flushed. The caller still receives it.
        removeProperty(propertyName);
    }
    return defaultValue;
}

void ObjectRecord::setProperty(const std::string& propertyName, const Value& value) {
    if (_record) {
        _record->set(propertyName, value);
        _record->flush();
    }
}

void ObjectRecord::removeProperty(const std::string& propertyName) {
    if (hasProperty(propertyName)) {
        _record->remove(propertyName);
    }
}

void ObjectRecord::clear() {
    if (_record) {
        _record->clear();
    }
}

const Value::Map& ObjectRecord::data() const {
    static const Value::Map nothing;
    try {
        return _record ? _record->data() : nothing;
    } catch (const Error&) {
        // The store sets damaged entries aside by itself. This failure may pass, so nothing is erased for it.
        return nothing;
    }
}

} // namespace vantor
