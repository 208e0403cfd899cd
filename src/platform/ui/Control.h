#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/Placement.h"
#include "platform/ui/StyleProvider.h"

#include <utility>

namespace platform {

/// The types of the events that controls dispatch besides those of `Event`.
struct ControlEvent {
    static constexpr auto INITIALIZE = "initialize";
    /// After the first layout.
    static constexpr auto CREATION_COMPLETE = "creationComplete";
    static constexpr auto SCROLL_COMPLETE = "scrollComplete";
    static constexpr auto FOCUS_IN = "focusIn";
    static constexpr auto FOCUS_OUT = "focusOut";
    /// The return key in a one-line text input.
    static constexpr auto ENTER = "enter";
    static constexpr auto TRANSITION_IN_START = "transitionInStart";
    static constexpr auto TRANSITION_IN_COMPLETE = "transitionInComplete";
    static constexpr auto TRANSITION_OUT_START = "transitionOutStart";
    static constexpr auto TRANSITION_OUT_COMPLETE = "transitionOutComplete";
};

/// The base of every control.
///
/// A control is initialised once, when it first enters the stage or is first validated: `initialize` runs,
/// "initialize" is dispatched, and the theme styles it. From then on a setter only notes that the control is
/// invalid; `draw` brings it up to date before the next picture, or at once on `validate`.
///
/// Its size is its own and not that of its children: what was set, or else what it measures. Setting a width
/// or height never scales it, and NaN hands the dimension back to measuring. A change of size dispatches "resize".
class Control : public Sprite, public IControl {
public:
    Control();

    StyleNameList& styleNameList() override { return _styleNames; }
    void validate() override;
    bool isInitialized() const override { return _isInitialized; }
    bool isEnabled() const override { return _isEnabled; }
    void setIsEnabled(bool value) override;

    /// Whether it has been drawn at least once.
    bool isCreated() const { return _isCreated; }
    bool isInvalid() const { return _isInvalid; }
    void invalidate();

    double width() const override;
    double height() const override;
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setSize(double width, double height);

    /// NaN while the dimension is measured.
    double explicitWidth() const { return _explicit.width; }
    double explicitHeight() const { return _explicit.height; }
    /// The size before scaling.
    double actualWidth() const { return _actual.width; }
    double actualHeight() const { return _actual.height; }
    Size actualSize() const { return _actual; }
    /// The size it would take if none were set, as of the last draw.
    Size preferredSize() const { return _preferred; }

    /// The limits bind measured sizes only.
    double minWidth() const { return _minimum.width; }
    double minHeight() const { return _minimum.height; }
    double maxWidth() const { return _maximum.width; }
    double maxHeight() const { return _maximum.height; }
    void setMinWidth(double value) { change(_minimum.width, value); }
    void setMinHeight(double value) { change(_minimum.height, value); }
    void setMinSize(double width, double height) { change(_minimum, Size{width, height}); }
    void setMaxWidth(double value) { change(_maximum.width, value); }
    void setMaxHeight(double value) { change(_maximum.height, value); }

    /// A smaller control takes touches in an area of this size around its centre.
    Size minTouchSize;

    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool value);

    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;

protected:
    /// Which touches a control takes.
    enum class TouchArea {
        Children,         ///< only those that hit a child
        Whole,            ///< all in its area, with itself as their target
        WholeAndChildren, ///< all in its area; a child that is hit is their target
    };

    /// The provider that styles this control; a class with looks of its own answers with its `globalStyleProvider`.
    virtual StyleProvider* defaultStyleProvider() const { return nullptr; }
    virtual void initialize() {}
    /// Runs `commit`, `autoSize` and `layout`. Override it to add work before or after them.
    virtual void draw();
    /// Brings the children in line with the properties.
    virtual void commit() {}
    /// Sets the dimensions that are not explicit from `measure`; answers whether the size changed.
    virtual bool autoSize();
    virtual Size measure() { return {}; }
    /// Places the children within the actual size.
    virtual void layout() {}
    /// A child control changed its size or left or joined the layout, outside this control's own `Control::draw`.
    virtual void onChildResized() {}

    /// Takes `size` as the measured size, for the dimensions that are not explicit; answers whether that changed any.
    bool setMeasuredSize(Size size);
    /// The explicit size, or else the maximum.
    Size availableSize() const;

    /// Stores `value` and invalidates, unless the field holds it already; answers whether it changed.
    template <class Field, class Given>
    bool change(Field& field, Given&& value) {
        if (isSame<Field>(field, value)) {
            return false;
        }
        field = std::forward<Given>(value);
        invalidate();
        return true;
    }

    /// Makes `next` the child held in `slot`, at `index` or on top, and takes the previous one off.
    void replaceChild(Ref<DisplayObject>& slot, DisplayObject* next, int index = -1);

    /// Makes a child control that is a part of this one, with a token that tells the theme its role.
    template <class Part>
    Ref<Part> addPart(std::string_view styleName = {}) {
        Ref<Part> part = make<Part>();
        part->styleNameList().add(styleName);
        addChild(part);
        return part;
    }

    TouchArea _touchArea = TouchArea::Children;

private:
    template <class T>
    static bool isSame(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (a != a && b != b);
        } else if constexpr (requires { a == b; }) {
            return a == b;
        } else {
            return false;
        }
    }

    void initializeOnce();
    void onAddedToStage();
    bool isInTouchArea(Point localPoint) const;
    void setExplicitSize(Size size);
    bool setActualSize(Size size);
    void notifyParent();

    StyleNameList _styleNames;
    Size _explicit{NaN, NaN};
    Size _actual;
    Size _preferred;
    Size _minimum;
    Size _maximum{Infinity, Infinity};
    bool _isEnabled = true;
    bool _includeInLayout = true;
    bool _hasStartedInitializing = false;
    bool _isInitialized = false;
    bool _isCreated = false;
    bool _isInvalid = true;
    bool _isValidating = false;
    bool _isArranging = false;
};

Size stageSize();
/// The size of any display object, validated first if it is a control; nothing has no size.
Size validatedSize(DisplayObject* object);
/// Gives any display object the position and size of `area`, and validates it if it is a control.
void fillArea(DisplayObject* object, const Rectangle& area);

} // namespace platform
