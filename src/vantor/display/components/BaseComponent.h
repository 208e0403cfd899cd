#pragma once

#include "platform/ui/Control.h"
#include "vantor/Prelude.h"

namespace vantor {

class IBackgroundSkin : public virtual Object {
public:
    virtual DisplayObject* backgroundSkin() const = 0;
    virtual void setBackgroundSkin(DisplayObject* skin) = 0;
};

class IForegroundSkin : public virtual Object {
public:
    virtual DisplayObject* foregroundSkin() const = 0;
    virtual void setForegroundSkin(DisplayObject* skin) = 0;
};

/// A control with a background skin under all its children, and four paddings for its subclasses to use. It owns the
/// skin, and disposes one that it replaces.
class BaseComponent : public Control, public virtual IBackgroundSkin {
public:
    DisplayObject* backgroundSkin() const override { return _backgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin) override { replaceSkin(_backgroundSkin, skin, 0); }

    double topPadding() const { return _padding.top; }
    double leftPadding() const { return _padding.left; }
    double bottomPadding() const { return _padding.bottom; }
    double rightPadding() const { return _padding.right; }
    void setTopPadding(double value) { change(_padding.top, value); }
    void setLeftPadding(double value) { change(_padding.left, value); }
    void setBottomPadding(double value) { change(_padding.bottom, value); }
    void setRightPadding(double value) { change(_padding.right, value); }
    /// NaN unless all four are equal.
    double padding() const { return _padding == Insets::all(_padding.top) ? _padding.top : NaN; }
    void setPadding(double value) { change(_padding, Insets::all(value)); }

    /// Stretches the skin over the control at each draw.
    bool autoFillBackgroundSkin = false;

protected:
    void initialize() override;
    void draw() override;

    /// Before the control is initialised, the skin is only remembered.
    void replaceSkin(Ref<DisplayObject>& slot, DisplayObject* skin, int childIndex);
    void fillWith(DisplayObject* skin);

    Insets _padding;

private:
    Ref<DisplayObject> _backgroundSkin;
    bool _showsSkins = false;
};

/// A component with a second skin, which lies directly above the background.
class BaseSheet : public BaseComponent, public virtual IForegroundSkin {
public:
    DisplayObject* foregroundSkin() const override { return _foregroundSkin; }
    void setForegroundSkin(DisplayObject* skin) override {
        replaceSkin(_foregroundSkin, skin, backgroundSkin() ? 1 : 0);
    }

    bool autoFillForegroundSkin = false;

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<DisplayObject> _foregroundSkin;
};

} // namespace vantor
