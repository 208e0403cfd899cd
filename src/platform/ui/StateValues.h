#pragma once

#include <map>
#include <optional>
#include <utility>

namespace platform {

enum class ControlState { Up, Hover, Down, Focused, Disabled };

/// One value of a control's look (skin, icon, label format) for each of its states, selected or not.
template <class T>
class StateValues {
public:
    std::optional<T> defaultValue;
    /// Serves the selected states that have no value of their own.
    std::optional<T> defaultSelectedValue;

    /// Nothing as `value` removes the entry.
    void set(ControlState state, bool isSelected, std::optional<T> value) {
        if (value) {
            _values.insert_or_assign({state, isSelected}, std::move(*value));
        } else {
            _values.erase({state, isSelected});
        }
    }

    /// The entry of exactly this state.
    std::optional<T> get(ControlState state, bool isSelected) const {
        const auto found = _values.find({state, isSelected});
        return found == _values.end() ? std::nullopt : std::optional<T>(found->second);
    }

    /// The value to show in this state.
    std::optional<T> resolve(ControlState state, bool isSelected) const {
        if (auto exact = get(state, isSelected)) {
            return exact;
        }
        if (isSelected) {
            return defaultSelectedValue ? defaultSelectedValue : resolve(state, false);
        }
        return defaultValue;
    }

    bool operator==(const StateValues&) const = default;

private:
    std::map<std::pair<ControlState, bool>, T> _values;
};

} // namespace platform
