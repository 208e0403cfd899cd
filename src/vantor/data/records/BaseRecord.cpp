/*
 * Reads and writes one entry of a local store and fills in a default when the entry is missing.
 * Writes go through the virtual `write`, so an override also sees the default that a read stores.
 */
#include "vantor/data/records/BaseRecord.h"

#include "platform/storage/LocalStore.h"

namespace vantor {

BaseRecord::BaseRecord(const std::string& name, std::string type, Value defaultValue)
    : _record(&LocalStore::open(name)), _type(std::move(type)), _defaultValue(std::move(defaultValue)) {}

bool BaseRecord::hasRecord() const {
    return _record->has(_type);
}

Value BaseRecord::value() const {
    try {
        // Without a default nothing is written, so reading a missing entry does not create it.
        if (hasRecord() || !autoDefault()) {
            return _record->get(_type);
        }
        Value initial = defaultValue();
        write(initial);
        return initial;
    } catch (const Error&) {
        // Also reached when storing the default fails. A factory is then called a second time, so
        // the result can differ from the value tried above.
        return defaultValue();
    }
}

void BaseRecord::clear() {
    _record->remove(_type);
}

Value BaseRecord::defaultValue() const {
    return defaultValueFactory ? defaultValueFactory() : _defaultValue;
}

void BaseRecord::setDefaultValue(Value value) {
    if (defaultValueFactory) {
        _defaultValue = defaultValueFactory();
        throw Error("[Vantor] There is already a value factory that will replace this value.");
    }
    _defaultValue = std::move(value);
}

bool BaseRecord::autoDefault() const {
    return defaultValueFactory || !_defaultValue.isNull();
}

void BaseRecord::write(Value value) const {
    _record->set(_type, std::move(value));
    _record->flush();
}

} // namespace vantor
