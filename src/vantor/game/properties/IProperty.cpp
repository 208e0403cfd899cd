/*
 * Looks up the getter of a numeric property's number by its name, so that code which holds the
 * name only as text can read it.
 */
#include "vantor/game/properties/IProperty.h"

namespace vantor {

INumericProperty::Member INumericProperty::memberNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Member> MEMBERS[] = {
        {"value", &INumericProperty::currentNumber},
        {"oldValue", &INumericProperty::oldNumber},
        {"defaultValue", &INumericProperty::defaultNumber},
        {"minimum", &INumericProperty::minimum},
        {"maximum", &INumericProperty::maximum},
        {"ceiling", &INumericProperty::ceiling},
        {"rangeMax", &INumericProperty::rangeMax},
        {"rangeCeiling", &INumericProperty::rangeCeiling},
        {"delta", &INumericProperty::delta},
        {"offset", &INumericProperty::offset},
    };
    // Names must match exactly, case included. An unknown one throws, so a caller never has to
    // test the result for null.
    for (const auto& [memberName, member] : MEMBERS) {
        if (memberName == name) {
            return member;
        }
    }
    throw ArgumentError(fmt::format("A numeric property has no number \"{}\".", name));
}

} // namespace vantor
