#pragma once

#include "vantor/Prelude.h"

namespace vantor {

/// Something that describes itself for analytics.
class ITrackInfo {
public:
    virtual ~ITrackInfo() = default;

    /// Gives `returnObject` back with the parameters of an event of that type added.
    virtual Value::Map getTrackInfo(const std::string& type, Value::Map returnObject) = 0;
};

} // namespace vantor
