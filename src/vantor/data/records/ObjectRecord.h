#pragma once

#include "vantor/Prelude.h"

#include <string>

namespace platform {
class LocalStore;
}

namespace vantor {

/// A whole local store used as a map of properties. Reads never fail: they fall back to the default.
class ObjectRecord {
public:
    /// Characters of `name` other than ASCII letters, digits, "-", "_" and "/" become "_". With an empty name the
    /// record has no store and keeps nothing.
    explicit ObjectRecord(const std::string& name);
    virtual ~ObjectRecord() = default;

    /// Whether the store holds anything at all.
    bool hasRecord() const { return !data().empty(); }
    bool hasProperty(const std::string& propertyName) const { return data().contains(propertyName); }
    /// A missing property is first written with the default.
    Value getProperty(const std::string& propertyName, const Value& defaultValue = {});
    /// Stores the value and flushes.
    virtual void setProperty(const std::string& propertyName, const Value& value);
    /// Storage follows with the store's next flush.
    void removeProperty(const std::string& propertyName);
    /// Empties the store, in storage too.
    virtual void clear();

protected:
    const Value::Map& data() const;

private:
    LocalStore* _record = nullptr;
};

} // namespace vantor
