#pragma once

#include "platform/core/Date.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// A value whose kind is only known at run time: what is stored or sent, and an event's payload.
/// Reading it as another kind converts or gives an empty result; it never throws.
class Value {
public:
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number) : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Date date);
    Value(Bytes bytes);
    Value(Array items);
    Value(Map entries);
    /// Owns the object. A null pointer gives the null value.
    Value(Object* object);
    template <class T, bool Owning>
    Value(const Pointer<T, Owning>& object) : Value(static_cast<Object*>(object.get())) {}
    /// Keeps any other pointer from passing for a flag.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool isNull() const { return holds<std::monostate>(); }
    bool isBool() const { return holds<bool>(); }
    bool isNumber() const { return holds<double>(); }
    bool isText() const { return holds<std::string>(); }
    bool isDate() const { return holds<Date>(); }
    bool isBytes() const { return holds<Bytes>(); }
    bool isArray() const { return holds<Array>(); }
    bool isMap() const { return holds<Map>(); }
    bool isObject() const { return holds<Ref<Object>>(); }

    /// False for null, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Null is 0, a flag 0 or 1, a text is read, a date is its time; the other kinds are NaN.
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    /// A number is printed, a flag is "true" or "false", an array's items are joined by commas; the rest is empty.
    std::string toText() const;
    Date toDate() const;

    const Bytes& bytes() const;
    const Array& array() const;
    const Map& map() const;
    /// For changing the value in place; a value of another kind is emptied first.
    Array& editArray();
    Map& editMap();
    template <class T = Object>
    T* object() const {
        return as<T>(anyObject());
    }

    /// A map's entry; null when there is none or this is no map.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return map().contains(key); }

    bool operator==(const Value& other) const;

private:
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& getOrEmpty() const;
    Object* anyObject() const;

    std::variant<std::monostate, bool, double, std::string, Date, Bytes, Array, Map, Ref<Object>> _value;
};

} // namespace platform
