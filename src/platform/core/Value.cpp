/*
 * Keeps one value of a run-time kind in a variant and converts it on reading. The accessors go
 * through `getOrEmpty`, which answers a shared empty object when the kind differs, so reading
 * needs no check beforehand. Numeric conversions meet in `toNumber`, on which `toInt`, `toUint`
 * and `toDate` build. Only assignment and the two edit methods change what is held.
 */
#include "platform/core/Value.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace platform {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : _value(flag) {}
Value::Value(double number) : _value(number) {}
Value::Value(const char* text) : _value(std::string(text)) {}
Value::Value(std::string_view text) : _value(std::string(text)) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(Date date) : _value(date) {}
Value::Value(Bytes bytes) : _value(std::move(bytes)) {}
Value::Value(Array items) : _value(std::move(items)) {}
Value::Value(Map entries) : _value(std::move(entries)) {}

Value::Value(Object* object) {
    // A null pointer leaves the variant at its first kind, so `isNull` is true and `isObject`
    // false.
    if (object) {
        _value.emplace<Ref<Object>>(object);
    }
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The argument is a value of its own before the old content goes, so assigning an array's item to
// the variable that holds the array works.
Value& Value::operator=(Value other) noexcept {
    _value = std::move(other._value);
    return *this;
}

template <class T>
const T& Value::getOrEmpty() const {
    // One constant per type lives as long as the program, so a reference to it can be handed out.
    static const T empty{};
    const T* held = std::get_if<T>(&_value);
    return held ? *held : empty;
}

bool Value::toBool() const {
    if (isText()) {
        return !getOrEmpty<std::string>().empty();
    }
    // Dates, bytes, arrays, maps and objects are true even when they are empty.
    return isNull() || isBool() || isNumber() ? orElse(toNumber(), 0) != 0 : true;
}

double Value::toNumber() const {
    if (isNumber()) {
        return getOrEmpty<double>();
    }
    if (isNull() || isBool()) {
        // Null holds no flag, so the empty `bool`, false, makes it 0.
        return getOrEmpty<bool>() ? 1 : 0;
    }
    if (isText()) {
        return textToNumber(getOrEmpty<std::string>());
    }
    return isDate() ? getOrEmpty<Date>().time : NaN;
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::uint32_t Value::toUint() const {
    return toUint32(toNumber());
}

std::string Value::toText() const {
    if (isBool()) {
        return toBool() ? "true" : "false";
    }
    if (isNumber()) {
        return numberToText(toNumber());
    }
    if (isArray()) {
        std::vector<std::string> items;
        // Nested arrays flatten and null leaves a gap: "a", null and an array of "b" and "c" give
        // "a,,b,c".
        for (const Value& item : array()) {
            items.push_back(item.toText());
        }
        return join(items, ",");
    }
    return getOrEmpty<std::string>();
}

Date Value::toDate() const {
    return {toNumber()};
}

const Bytes& Value::bytes() const {
    return getOrEmpty<Bytes>();
}

const Value::Array& Value::array() const {
    return getOrEmpty<Array>();
}

const Value::Map& Value::map() const {
    return getOrEmpty<Map>();
}

Value::Array& Value::editArray() {
    // Changing the kind destroys the old content, and with it what earlier references pointed to.
    return isArray() ? std::get<Array>(_value) : _value.emplace<Array>();
}

Value::Map& Value::editMap() {
    return isMap() ? std::get<Map>(_value) : _value.emplace<Map>();
}

Object* Value::anyObject() const {
    return getOrEmpty<Ref<Object>>();
}

const Value& Value::operator[](std::string_view key) const {
    // A missing key answers this lasting null, so lookups can be chained without testing each
    // step.
    static const Value none;
    const auto entry = map().find(key);
    return entry == map().end() ? none : entry->second;
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: the number 1 differs from true, and NaN differs from itself.
    return _value == other._value;
}

} // namespace platform
