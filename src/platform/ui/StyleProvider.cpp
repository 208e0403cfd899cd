/*
 * Styles a control through a function chosen by its style names. applyStyles walks the names in
 * the order they were added and takes the first that has a function.
 */
#include "platform/ui/StyleProvider.h"

#include <algorithm>

namespace platform {

void StyleNameList::add(std::string_view name) {
    if (!name.empty() && !contains(name)) {
        _names.emplace_back(name);
    }
}

void StyleNameList::remove(std::string_view name) {
    std::erase(_names, name);
}

bool StyleNameList::contains(std::string_view name) const {
    return std::ranges::find(_names, name) != _names.end();
}

void StyleProvider::setFunction(std::string_view styleName, StyleFunction function) {
    _functions.insert_or_assign(std::string(styleName), std::move(function));
}

void StyleProvider::applyStyles(IControl* control) const {
    const StyleNameList& names = control->styleNameList();
    const auto named =
        std::ranges::find_if(names, [this](const std::string& name) { return _functions.contains(name); });
    // Names without a function are passed over; with no match the default function is looked up,
    // and the control stays as it is if there is none.
    const auto chosen = _functions.find(named == names.end() ? std::string() : *named);
    if (chosen != _functions.end()) {
        chosen->second(control);
    }
}

void StyleProvider::clear() {
    _functions.clear();
}

} // namespace platform
