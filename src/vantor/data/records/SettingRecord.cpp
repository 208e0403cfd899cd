/*
 * Adds an optional callback to a record, run after a write or on request.
 */
#include "vantor/data/records/SettingRecord.h"

namespace vantor {

SettingRecord::SettingRecord(const std::string& name, std::string type, Value defaultValue,
                             std::function<void()> applySettingFunc)
    : BaseRecord(name, std::move(type), std::move(defaultValue)), applySettingFunc(std::move(applySettingFunc)) {}

void SettingRecord::applySetting() const {
    if (applySettingFunc) {
        applySettingFunc();
    }
}

void SettingRecord::write(Value value) const {
    // Storing comes first, so a callback that reads this record gets the new value. If storing
    // throws, the callback does not run.
    BaseRecord::write(std::move(value));
    applySetting();
}

} // namespace vantor
