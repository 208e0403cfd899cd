#pragma once

#include "vantor/data/records/BaseRecord.h"

namespace vantor {

/// A record of a moment on the device's clock.
class DateRecord : public BaseRecord {
public:
    /// With `autoDefault`, a missing entry becomes the moment at which it is first read.
    DateRecord(const std::string& name, std::string type, bool autoDefault = true);

    /// Days since the stored moment, with their fraction; NaN when none is stored.
    double spanDays() const;
    void setToday();

private:
    static Value makeDefaultValue();
};

} // namespace vantor
