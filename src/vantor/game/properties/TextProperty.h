#pragma once

#include "vantor/game/properties/BaseProperty.h"

namespace vantor {

/// An observable text, or a number that is shown as one.
class TextProperty : public ValueProperty<Value> {
public:
    explicit TextProperty(const Value& text = "") : ValueProperty(text) {}

    static ToStringFunc buildPreSuffixToStringFunc(const TextProperty* property, std::string prefix = {},
                                                   std::string suffix = {});
};

} // namespace vantor
