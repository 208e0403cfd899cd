/*
 * Ends the chain of overrides: a name that gets this far is reported as unknown.
 */
#include "platform/core/Tweenable.h"

#include "platform/core/Error.h"

namespace platform {

double Tweenable::property(std::string_view name) const {
    throw ArgumentError("Unknown property: " + std::string(name));
}

void Tweenable::setProperty(std::string_view name, double) {
    // The qualified call avoids an override that can read the name and would not throw.
    Tweenable::property(name);
}

} // namespace platform
