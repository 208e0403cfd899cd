/*
 * Builds a label function that reads the text at each call and sets fixed strings around it.
 */
#include "vantor/game/properties/TextProperty.h"

namespace vantor {

ToStringFunc TextProperty::buildPreSuffixToStringFunc(const TextProperty* property, std::string prefix,
                                                      std::string suffix) {
    return tied(property, [=] { return prefix + property->value().toText() + suffix; });
}

} // namespace vantor
