#pragma once

#include "vantor/data/records/BaseRecord.h"

namespace vantor {

/// A record that puts its value into effect after every write, the automatic default included.
class SettingRecord : public BaseRecord {
public:
    SettingRecord(const std::string& name, std::string type, Value defaultValue = {},
                  std::function<void()> applySettingFunc = {});

    void applySetting() const;

    std::function<void()> applySettingFunc;

protected:
    void write(Value value) const override;
};

} // namespace vantor
