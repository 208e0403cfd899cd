/*
 * Turns values into a compact binary form and back. Writer and Reader mirror each other step by
 * step, so a change to one needs the same change in the other. Typed objects are stored as an
 * alias name and a map of members, and are rebuilt through a registry that must be filled before
 * they are read. Limits on size and depth hold in both directions.
 */
#include "platform/storage/Serialization.h"

#include "platform/core/Error.h"

#include <bit>
#include <span>

// A version byte, then one value: a tag byte and its content. Numbers are little-endian; texts, byte strings, arrays
// and maps begin with a 32-bit count.

namespace platform {

namespace {

constexpr uint8_t FORMAT_VERSION = 1;
constexpr size_t MAX_SIZE = 4 * 1024 * 1024;
constexpr int MAX_DEPTH = 64;

// The position of each name is the byte that gets stored, from Null = 0 to TypedObject = 9.
// Reordering or inserting names would change the meaning of existing data; new ones belong at the
// end.
enum class Tag : uint8_t { Null, False, True, Number, Text, Moment, ByteString, Array, Map, TypedObject };

// Made at first use, so classes can be registered even while other static objects are being
// initialized.
std::map<std::string, ClassAlias>& registry() {
    static std::map<std::string, ClassAlias> aliases;
    return aliases;
}

void checkSize(size_t size) {
    if (size > MAX_SIZE) {
        throw RangeError("The data is too large.");
    }
}

class Writer {
public:
    // Keeps a reference to the callback, which must therefore outlive the writer.
    explicit Writer(const std::function<void(const Serializable&)>& onObject) : _onObject(onObject) {}

    Bytes write(const Value& value) {
        _bytes = {FORMAT_VERSION};
        writeValue(value, 0);
        return std::move(_bytes);
    }

private:
    void writeValue(const Value& value, int depth) {
        // Also ends the recursion when an object's members lead back to the object itself.
        checkNesting(depth);
        if (value.isNull()) {
            writeTag(Tag::Null);
        } else if (value.isBool()) {
            writeTag(value.toBool() ? Tag::True : Tag::False);
        } else if (value.isNumber() || value.isDate()) {
            writeTag(value.isDate() ? Tag::Moment : Tag::Number);
            // Stores the exact bits of the double, so NaN and the infinities survive. Only the tag
            // tells a date from a number.
            writeInteger(std::bit_cast<uint64_t>(value.toNumber()));
        } else if (value.isText()) {
            writeTag(Tag::Text);
            writeString(value.toText());
        } else if (value.isBytes()) {
            writeTag(Tag::ByteString);
            writeString(value.bytes());
        } else if (value.isArray()) {
            writeTag(Tag::Array);
            writeArray(value.array(), depth);
        } else if (value.isMap()) {
            writeTag(Tag::Map);
            writeMap(value.map(), depth);
        } else {
            writeTag(Tag::TypedObject);
            writeObject(value.object<Serializable>(), depth);
        }
        // Nested values are checked too, so a large structure is refused while it grows and not
        // just at the end.
        checkSize(_bytes.size());
    }

    void writeArray(const Value::Array& items, int depth) {
        writeCount(items.size());
        for (const Value& item : items) {
            writeValue(item, depth + 1);
        }
    }

    void writeMap(const Value::Map& entries, int depth) {
        writeCount(entries.size());
        for (const auto& [name, entry] : entries) {
            writeString(name);
            writeValue(entry, depth + 1);
        }
    }

    void writeObject(const Serializable* object, int depth) {
        // Null here means that the value is an object of a class that is not Serializable.
        if (!object) {
            throw ArgumentError("This kind of object cannot be stored.");
        }
        if (_onObject) {
            // Runs before the members are written, so an outer object is reported before those
            // inside it.
            _onObject(*object);
        }
        writeString(object->classAliasName());
        writeMap(object->members(), depth);
    }

    template <class String>
    void writeString(const String& string) {
        writeCount(string.size());
        _bytes.insert(_bytes.end(), string.begin(), string.end());
    }

    template <class Integer>
    void writeInteger(Integer number) {
        for (size_t i = 0; i < sizeof(Integer); ++i) {
            // The lowest byte goes first: a 32-bit count of 258 becomes 2, 1, 0, 0.
            _bytes.push_back(static_cast<uint8_t>(number >> (8 * i)));
        }
    }

    void writeCount(size_t count) { writeInteger(static_cast<uint32_t>(count)); }
    void writeTag(Tag tag) { writeInteger(static_cast<uint8_t>(tag)); }

    const std::function<void(const Serializable&)>& _onObject;
    Bytes _bytes;
};

class Reader {
public:
    // Only looks at the bytes without copying them, so they must outlive the reader.
    explicit Reader(const Bytes& bytes) : _rest(bytes) {}

    Value read() {
        checkSize(_rest.size());
        if (readInteger<uint8_t>() != FORMAT_VERSION) {
            fail();
        }
        Value value = readValue(0);
        // The data must hold exactly one value; bytes left over count as damage.
        if (!_rest.empty()) {
            fail();
        }
        return value;
    }

private:
    [[noreturn]] static void fail() { throw IOError("The data is damaged."); }

    Value readValue(int depth) {
        checkNesting(depth);
        // A byte without a matching tag, such as 10, falls through the switch to fail().
        switch (static_cast<Tag>(readInteger<uint8_t>())) {
        case Tag::Null:
            return {};
        case Tag::False:
            return false;
        case Tag::True:
            return true;
        case Tag::Number:
            return readReal();
        case Tag::Text:
            return readString<std::string>();
        case Tag::Moment:
            return Date{readReal()};
        case Tag::ByteString:
            return readString<Bytes>();
        case Tag::Array:
            return readArray(depth);
        case Tag::Map:
            return readMap(depth);
        case Tag::TypedObject:
            return readObject(depth);
        }
        fail();
    }

    Value readArray(int depth) {
        Value::Array items;
        // No memory is reserved for the count. A damaged, huge count therefore fails as soon as
        // the bytes run out.
        for (auto count = readInteger<uint32_t>(); count > 0; --count) {
            items.push_back(readValue(depth + 1));
        }
        return items;
    }

    Value readMap(int depth) {
        Value::Map entries;
        for (auto count = readInteger<uint32_t>(); count > 0; --count) {
            // Read in a statement of its own, because C++ does not fix the order in which
            // arguments are evaluated and the name comes first in the data. If a name occurs
            // twice, the later entry wins.
            auto name = readString<std::string>();
            entries.insert_or_assign(std::move(name), readValue(depth + 1));
        }
        return entries;
    }

    Value readObject(int depth) {
        const auto alias = registry().find(readString<std::string>());
        // Read even when the alias is unknown, to move past the object's bytes. Such an object
        // comes back as a plain map, without its class name.
        Value members = readMap(depth);
        if (alias == registry().end()) {
            return members;
        }
        const Ref<Serializable> object = alias->second.makeBlank();
        // The members were read first, so objects nested in them are already complete here.
        object->setMembers(members);
        return object;
    }

    template <class String>
    String readString() {
        const auto content = take(readInteger<uint32_t>());
        return String(content.begin(), content.end());
    }

    template <class Integer>
    Integer readInteger() {
        uint64_t number = 0;
        int shift = 0;
        for (const uint8_t byte : take(sizeof(Integer))) {
            // Undoes writeInteger: 2, 1, 0, 0 gives 2 + (1 << 8) = 258.
            number |= uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<Integer>(number);
    }

    double readReal() { return std::bit_cast<double>(readInteger<uint64_t>()); }

    std::span<const uint8_t> take(size_t count) {
        // All reading passes through here, so this one test keeps it within the data.
        if (count > _rest.size()) {
            fail();
        }
        // Moves _rest forward and returns the part skipped: with 10 bytes left, take(4) returns
        // the first 4 and leaves 6.
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    std::span<const uint8_t> _rest;
};

} // namespace

// Registering a name again replaces the earlier entry.
void registerClassAlias(const ClassAlias& alias) {
    registry().insert_or_assign(alias.name, alias);
}

bool isClassAliasRegistered(const std::string& name) {
    return registry().contains(name);
}

Bytes serialize(const Value& value, const std::function<void(const Serializable&)>& onObject) {
    return Writer(onObject).write(value);
}

Value deserialize(const Bytes& bytes) {
    return Reader(bytes).read();
}

void checkNesting(int depth) {
    // The outermost value has depth 0, so depth 64 is still accepted and 65 is refused.
    if (depth > MAX_DEPTH) {
        throw RangeError("The data is nested too deeply.");
    }
}

} // namespace platform
