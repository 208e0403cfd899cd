#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace platform {

/// Something whose numbers can be read and written by name. An override handles its own names and passes the rest
/// to its base; a name that nobody knows is an `ArgumentError`.
class Tweenable : public virtual Object {
public:
    virtual double property(std::string_view name) const;
    virtual void setProperty(std::string_view name, double value);
};

} // namespace platform
