#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <string>

namespace platform {

class Serializable;

/// The name under which a class is stored, and the way to make a blank object of it.
struct ClassAlias {
    /// For a class that has a `CLASS_ALIAS_NAME` and can be made without arguments.
    template <class T>
    static ClassAlias of() {
        return {T::CLASS_ALIAS_NAME, []() -> Ref<Serializable> { return make<T>(); }};
    }

    std::string name;
    Ref<Serializable> (*makeBlank)();
};

/// An object that can be stored, as its class alias and its members.
class Serializable : public virtual Object {
public:
    /// Every stored class answers `ClassAlias::of<Itself>()`.
    virtual ClassAlias classAlias() const = 0;
    std::string classAliasName() const { return classAlias().name; }

    /// A subclass adds its own members to those of its base.
    virtual Value::Map members() const = 0;
    /// Fills a blank object from a map that `members` gave. Throws when the map makes no sense.
    virtual void setMembers(const Value& members) = 0;
};

/// Only registered classes are ever made from bytes.
void registerClassAlias(const ClassAlias& alias);
template <class T>
void registerClassAlias() {
    registerClassAlias(ClassAlias::of<T>());
}
bool isClassAliasRegistered(const std::string& name);

/// `onObject` sees every object on the way. Throws for an object that is not `Serializable`, and for a value too
/// large or too deeply nested to be read back.
Bytes serialize(const Value& value, const std::function<void(const Serializable&)>& onObject = {});

/// An object whose alias is not registered comes back as the map of its members. Throws when the bytes are damaged.
Value deserialize(const Bytes& bytes);

/// Throws a `RangeError` at a depth that no honest value has, long before the stack would overflow.
void checkNesting(int depth);

} // namespace platform
