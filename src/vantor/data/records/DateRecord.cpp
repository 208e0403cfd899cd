/*
 * Stores a moment from the device's clock and measures how many days have passed since.
 */
#include "vantor/data/records/DateRecord.h"

namespace vantor {

namespace {
constexpr double MILLISECONDS_PER_DAY = 86'400'000;
}

DateRecord::DateRecord(const std::string& name, std::string type, bool autoDefault)
    : BaseRecord(name, std::move(type)) {
    if (autoDefault) {
        defaultValueFactory = makeDefaultValue;
    }
}

double DateRecord::spanDays() const {
    const Value stored = value();
    // 129,600,000 milliseconds give 1.5. The result is negative when the clock has been set back
    // to before the stored moment.
    return stored.isNull() ? NaN : (Date::now().time - stored.toDate().time) / MILLISECONDS_PER_DAY;
}

void DateRecord::setToday() {
    setValue(Date::now());
}

Value DateRecord::makeDefaultValue() {
    return Date::now();
}

} // namespace vantor
