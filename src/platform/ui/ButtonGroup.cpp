/*
 * Turns a list of button data into equally sized child buttons, and into tabs for the variant that
 * keeps one of them selected. New data only marks the buttons stale; the next commit rebuilds and
 * validates them, measuring then takes the largest one, and layout divides the content area into
 * equal cells. A tap comes back as the index captured when its button was made, which also finds
 * the matching entry in the data.
 */
#include "platform/ui/ButtonGroup.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace platform {

void ButtonGroup::setDataProvider(ButtonList buttons) {
    _dataProvider = std::move(buttons);
    _areButtonsStale = true;
    invalidate();
}

void ButtonGroup::commit() {
    SkinnedControl::commit();
    if (std::exchange(_areButtonsStale, false)) {
        rebuildButtons();
    }
    // Each button is validated here because measuring, which follows commit, reads preferred sizes
    // that are only as fresh as the last draw.
    for (Button* button : _buttons) {
        button->setIsEnabled(isEnabled());
        button->validate();
    }
}

void ButtonGroup::rebuildButtons() {
    for (Button* button : std::exchange(_buttons, {})) {
        removeChild(button, true);
    }
    for (const ButtonData& data : _dataProvider) {
        const int index = static_cast<int>(_buttons.size());
        Button* button = _buttons.emplace_back(createButton());
        // The token has to be there before addChild, since a control that enters the stage is
        // styled at once.
        button->styleNameList().add(buttonStyleName);
        button->setLabel(data.label);
        button->setDefaultIcon(data.defaultIcon);
        button->addEventListener(Event::TRIGGERED, this, [this, index] { onButtonTriggered(index); });
        addChild(button);
    }
}

Ref<Button> ButtonGroup::createButton() {
    return make<Button>();
}

void ButtonGroup::onButtonTriggered(int index) {
    // A function that fails must not leave the player in an alert that cannot be closed.
    if (const auto triggered = _dataProvider.at(index).triggered) {
        guarded(triggered);
    }
    dispatchEventWith(Event::TRIGGERED, false, index);
}

Size ButtonGroup::largestButton() const {
    Size largest;
    for (const Button* button : _buttons) {
        largest = largerOf(largest, button->preferredSize());
    }
    return largest;
}

Size ButtonGroup::measureContent() {
    const Size button = largestButton();
    // Three buttons of 100 with a gap of 10 give 3 * 110 - 10 = 320. With no buttons the result is
    // minus the gap, which the next line raises to 0.
    const double length = static_cast<double>(_buttons.size()) * (lengthAlong(_direction, button) + _gap) - _gap;
    return sizeAlong(_direction, std::max(length, 0.0), lengthAcross(_direction, button));
}

void ButtonGroup::layout() {
    SkinnedControl::layout();
    if (_buttons.empty()) {
        return;
    }
    const Rectangle area = contentArea();
    const Size wanted = measureContent();
    const Size block{_horizontalAlign == HorizontalAlign::Justify ? area.width : std::min(wanted.width, area.width),
                     _verticalAlign == VerticalAlign::Justify ? area.height : std::min(wanted.height, area.height)};
    // Adding one gap to the block makes every cell the same stride: (320 + 10) / 3 = 110, of which
    // 100 is button. The early return above keeps the divisor from being zero.
    const double stride = (lengthAlong(_direction, block) + _gap) / static_cast<double>(_buttons.size());
    const Size size = sizeAlong(_direction, stride - _gap, lengthAcross(_direction, block));
    Rectangle cell{area.x + alignedOffset(_horizontalAlign, area.width - block.width),
                   area.y + alignedOffset(_verticalAlign, area.height - block.height), size.width, size.height};
    for (Button* button : _buttons) {
        fillArea(button, cell);
        (_direction == Direction::Horizontal ? cell.x : cell.y) += stride;
    }
}

namespace {

/// A toggle in the look of the plain buttons' class.
class Tab : public ToggleButton {
protected:
    StyleProvider* defaultStyleProvider() const override { return &Button::globalStyleProvider; }
};

} // namespace

void TabBar::onCreated() {
    ButtonGroup::onCreated();
    buttonStyleName = TAB_STYLE_NAME;
    setDirection(Direction::Horizontal);
}

void TabBar::setSelectedIndex(int index) {
    if (change(_selectedIndex, index)) {
        dispatchEventWith(Event::CHANGE);
    }
}

// The base commit goes first because it may replace the tabs that are marked here. An index that
// matches no tab, such as -1, leaves them all unselected.
void TabBar::commit() {
    ButtonGroup::commit();
    for (int index = 0; Button * tab : buttons()) {
        as<Tab>(tab)->setIsSelected(index++ == _selectedIndex);
    }
}

Ref<Button> TabBar::createButton() {
    Ref<Tab> tab = make<Tab>();
    tab->setIsToggle(false);
    return tab;
}

void TabBar::onButtonTriggered(int index) {
    // Selecting first means that "change" precedes the tab's own function and "triggered", and
    // both see the new index. Tapping the selected tab again dispatches only "triggered".
    setSelectedIndex(index);
    ButtonGroup::onButtonTriggered(index);
}

} // namespace platform
