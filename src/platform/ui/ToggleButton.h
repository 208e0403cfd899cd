#pragma once

#include "platform/ui/Button.h"

namespace platform {

class ToggleGroup;

/// A button that is selected or not, and dispatches "change" when that changes. A tap dispatches "triggered"
/// first and flips the selection afterwards.
class ToggleButton : public Button {
public:
    static inline StyleProvider globalStyleProvider;

    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value);
    /// Whether a tap flips the selection.
    bool isToggle() const { return _isToggle; }
    void setIsToggle(bool value) { _isToggle = value; }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void trigger() override;

private:
    bool _isSelected = false;
    bool _isToggle = true;
};

/// A check box: a toggle whose icon shows its state.
class Check : public ToggleButton {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
};

/// A toggle that a tap only ever selects; a `ToggleGroup` deselects it.
class Radio : public ToggleButton {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void trigger() override;
};

/// Keeps at most one of its toggles selected, and dispatches "change" when that is another one.
class ToggleGroup : public EventDispatcher {
public:
    /// Whether one toggle always stays selected.
    bool isSelectionRequired = true;

    void addItem(ToggleButton* toggle);
    /// -1 when none is selected.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const;

private:
    void onToggleChanged(int index);

    std::vector<Weak<ToggleButton>> _items;
    int _selectedIndex = -1;
};

} // namespace platform
