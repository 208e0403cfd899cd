/*
 * Shows the skin that fits a control's state behind its content and sizes the control around both.
 * The setters store skins and invalidate; commit then picks the skin and takes its natural size,
 * measure combines that size with the padded content, and layout stretches the skin over the whole
 * control.
 */
#include "platform/ui/SkinnedControl.h"

namespace platform {

DisplayObject* SkinnedControl::defaultSkin() const {
    return _skins.given.defaultValue.value_or(nullptr);
}

void SkinnedControl::setDefaultSkin(DisplayObject* skin) {
    // The change comes first in the condition, so the skin is stored even while a selector takes
    // precedence; the size is then kept, as this skin is not shown.
    if (change(_skins.given.defaultValue, StateImages::entry(skin)) && !skinSelector()) {
        _skinSize.reset();
    }
}

DisplayObject* SkinnedControl::defaultSelectedSkin() const {
    return _skins.given.defaultSelectedValue.value_or(nullptr);
}

void SkinnedControl::setDefaultSelectedSkin(DisplayObject* skin) {
    change(_skins.given.defaultSelectedValue, StateImages::entry(skin));
}

DisplayObject* SkinnedControl::skinFor(ControlState state, bool isSelected) const {
    return _skins.given.get(state, isSelected).value_or(nullptr);
}

void SkinnedControl::setSkinFor(ControlState state, bool isSelected, DisplayObject* skin) {
    changeState(_skins.given, state, isSelected, StateImages::entry(skin));
}

void SkinnedControl::setSkinSelector(std::optional<SkinSelector> selector) {
    _skins.setSelector(std::move(selector));
    _skinSize.reset();
    invalidate();
}

ControlState SkinnedControl::currentState() const {
    return isEnabled() ? ControlState::Up : ControlState::Disabled;
}

void SkinnedControl::commit() {
    replaceChild(_currentSkin, _skins.select(currentState(), isSelected()), 0);
    // Measured once, before layout stretches the skin: taken again later, the stretched size could
    // become the minimum and keep the control from shrinking.
    if (_currentSkin && !_skinSize) {
        _skinSize = validatedSize(_currentSkin);
    }
}

Size SkinnedControl::measure() {
    return largerOf(_skinSize.value_or(Size{}), _padding.around(measureContent()));
}

void SkinnedControl::layout() {
    if (_currentSkin) {
        fillArea(_currentSkin, {0, 0, actualWidth(), actualHeight()});
    }
}

Size SkinnedControl::availableContentSize() const {
    return sizeOf(_padding.inside(availableSize()));
}

DisplayObject* SkinnedControl::hitTest(Point localPoint, bool forTouch) {
    // A skin must not be a touch's target: the touch itself may have it replaced.
    DisplayObject* hit = Control::hitTest(localPoint, forTouch);
    return hit && hit == _currentSkin ? this : hit;
}

} // namespace platform
