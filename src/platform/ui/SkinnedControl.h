#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/SkinSelector.h"

namespace platform {

/// A control whose content lies, inside four paddings, on a skin that fills it and may change with its state.
/// It measures at least the size that the skin had when it was first shown.
class SkinnedControl : public Control {
public:
    const Insets& padding() const { return _padding; }
    void setPadding(const Insets& value) { change(_padding, value); }
    void setPadding(double all) { setPadding(Insets::all(all)); }
    double paddingTop() const { return _padding.top; }
    double paddingRight() const { return _padding.right; }
    double paddingBottom() const { return _padding.bottom; }
    double paddingLeft() const { return _padding.left; }
    void setPaddingTop(double value) { change(_padding.top, value); }
    void setPaddingRight(double value) { change(_padding.right, value); }
    void setPaddingBottom(double value) { change(_padding.bottom, value); }
    void setPaddingLeft(double value) { change(_padding.left, value); }

    /// The skin of every state that has none of its own: a button's up skin, a container's background.
    DisplayObject* defaultSkin() const;
    void setDefaultSkin(DisplayObject* skin);
    DisplayObject* defaultSelectedSkin() const;
    void setDefaultSelectedSkin(DisplayObject* skin);
    DisplayObject* skinFor(ControlState state, bool isSelected = false) const;
    void setSkinFor(ControlState state, bool isSelected, DisplayObject* skin);
    /// A selector goes before the skins above.
    const std::optional<SkinSelector>& skinSelector() const { return _skins.selector(); }
    void setSkinSelector(std::optional<SkinSelector> selector);
    /// The skin shown since the last draw.
    DisplayObject* currentSkin() const { return _currentSkin; }

    virtual ControlState currentState() const;
    /// Whether it wears its selected look.
    virtual bool isSelected() const { return false; }

    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;

protected:
    void commit() override;
    /// The larger of the skin's size and `measureContent` with the paddings around it.
    Size measure() override;
    void layout() override;

    virtual Size measureContent() { return {}; }
    /// The area inside the paddings.
    Rectangle contentArea() const { return _padding.inside(actualSize()); }
    /// The most that the content may take; unlimited where neither a size nor a maximum is set.
    Size availableContentSize() const;

    /// `change` for the entry of one state.
    template <class T>
    void changeState(StateValues<T>& values, ControlState state, bool isSelected, std::optional<T> value) {
        if (values.get(state, isSelected) != value) {
            values.set(state, isSelected, std::move(value));
            invalidate();
        }
    }

private:
    Insets _padding;
    StateImages _skins;
    Ref<DisplayObject> _currentSkin;
    std::optional<Size> _skinSize;
};

} // namespace platform
