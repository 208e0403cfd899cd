/*
 * Toggles announce changes of their selection, and a group listens to these events to keep its
 * index and its toggles in agreement.
 */
#include "platform/ui/ToggleButton.h"

namespace platform {

void ToggleButton::setIsSelected(bool value) {
    if (change(_isSelected, value)) {
        dispatchEventWith(Event::CHANGE);
    }
}

void ToggleButton::trigger() {
    Button::trigger();
    if (_isToggle) {
        setIsSelected(!_isSelected);
    }
}

void Radio::trigger() {
    // Skips the flip of `ToggleButton`, so tapping a selected radio leaves it selected.
    Button::trigger();
    setIsSelected(true);
}

void ToggleGroup::addItem(ToggleButton* toggle) {
    const int index = static_cast<int>(_items.size());
    _items.emplace_back(toggle);
    toggle->addEventListener(Event::CHANGE, this, [this, index] { onToggleChanged(index); });
    if (toggle->isSelected() || (isSelectionRequired && _selectedIndex < 0)) {
        setSelectedIndex(index);
    }
}

void ToggleGroup::setSelectedIndex(int index) {
    const int count = static_cast<int>(_items.size());
    // The new index is stored before the toggles are touched. Their change events then find state
    // and index in agreement, and `onToggleChanged` doesn't start another round.
    const int previous = std::exchange(_selectedIndex, index >= 0 && index < count ? index : -1);
    for (int each = 0; each < count; ++each) {
        if (_items[each]) {
            _items[each]->setIsSelected(each == _selectedIndex);
        }
    }
    if (previous != _selectedIndex) {
        dispatchEventWith(Event::CHANGE);
    }
}

ToggleButton* ToggleGroup::selectedItem() const {
    return _selectedIndex < 0 ? nullptr : _items[_selectedIndex].get();
}

void ToggleGroup::onToggleChanged(int index) {
    const bool isSelected = _items[index]->isSelected();
    if (isSelected != (index == _selectedIndex)) {
        // If a selection is required, switching off the selected toggle ends up here with its own
        // index, which selects it again without a change event from the group.
        setSelectedIndex(isSelected || isSelectionRequired ? index : -1);
    }
}

} // namespace platform
