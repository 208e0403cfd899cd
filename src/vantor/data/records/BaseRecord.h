#pragma once

#include "vantor/Prelude.h"

#include <functional>
#include <string>

namespace platform {
class LocalStore;
}

namespace vantor {

/// One entry of a named local store. It caches nothing: records that name the same entry see the same value.
class BaseRecord {
public:
    /// `name` is the store's and `type` the entry's. A null default means none.
    BaseRecord(const std::string& name, std::string type, Value defaultValue = {});
    virtual ~BaseRecord() = default;

    bool hasRecord() const;
    /// A missing entry is first written with the default, if there is one. A failure gives the default.
    Value value() const;
    /// Stores the value and flushes.
    void setValue(Value value) { write(std::move(value)); }
    /// Removes the entry; storage follows with the store's next flush.
    void clear();

    Value defaultValue() const;
    /// Throws while a factory is set.
    void setDefaultValue(Value value);

    /// When set, it supplies the default afresh each time.
    std::function<Value()> defaultValueFactory;

protected:
    bool autoDefault() const;
    /// Const, as the value lives in the store and even a read may write it.
    virtual void write(Value value) const;

private:
    LocalStore* _record;
    std::string _type;
    Value _defaultValue;
};

} // namespace vantor
