#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Tweenable.h"

#include <span>
#include <string>

namespace platform {

struct Bitmap;
class DisplayObjectContainer;
class Painter;
class Stage;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Changes the pixels of an object after it has been drawn. That happens in memory, every frame, so it is slow.
class FragmentFilter : public Object {
public:
    virtual void apply(Bitmap& pixels) = 0;
};

/// Anything on the display tree. A point of it is moved by minus the pivot, scaled, skewed, rotated (radians,
/// clockwise) and then moved by the position.
///
/// Tweenable by "x", "y", "pivotX", "pivotY", "scaleX", "scaleY", "scale", "skewX", "skewY", "rotation", "alpha",
/// "width", "height" and "visible".
class DisplayObject : public EventDispatcher, public Tweenable {
public:
    double x() const { return _x; }
    double y() const { return _y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double skewX() const { return _skewX; }
    double skewY() const { return _skewY; }
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }

    virtual void setX(double x) { _x = x; }
    virtual void setY(double y) { _y = y; }
    void setPosition(double x, double y);
    virtual void setPivotX(double pivotX) { _pivotX = pivotX; }
    virtual void setPivotY(double pivotY) { _pivotY = pivotY; }
    virtual void setScaleX(double scaleX) { _scaleX = scaleX; }
    virtual void setScaleY(double scaleY) { _scaleY = scaleY; }
    void setScale(double scale);
    void setSkewX(double skewX) { _skewX = skewX; }
    void setSkewY(double skewY) { _skewY = skewY; }
    /// Kept between -π and π.
    virtual void setRotation(double rotation);
    /// Kept between 0 and 1. Children inherit it; an object at 0 still takes touches.
    virtual void setAlpha(double alpha);
    virtual void setVisible(bool visible) { _visible = visible; }
    /// An untouchable container hides its children from touches too.
    virtual void setTouchable(bool touchable) { _touchable = touchable; }

    /// The size of the bounds in the parent. Setting it changes the scale.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual void alignPivot(HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center);

    DisplayObjectContainer* parent() const { return _parent; }
    /// Empty for all but containers.
    virtual std::span<const Ref<DisplayObject>> childSpan() const { return {}; }
    /// Null while it is not on a stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);
    /// Ends its life on screen: its listeners are dropped. Safe to repeat.
    virtual void dispose();

    /// From this object's space to its parent's.
    Matrix transformationMatrix() const;
    /// From this object's space to that of `targetSpace`; null stands for the space around the top of its tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// In the parent's space.
    Rectangle bounds() const { return boundsUnder(transformationMatrix()); }
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// The upright box around the content once `matrix` has mapped it. A subclass with a size of its own answers
    /// `matrix.apply(itsRectangle)`.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;
    /// The topmost object at a point of this object's space, or null. With `forTouch`, invisible and untouchable
    /// objects are passed over.
    virtual DisplayObject* hitTest(Point localPoint, bool forTouch = false);

    /// Draws the content. The painter already holds this object's transformation and alpha.
    virtual void render(Painter& painter) = 0;

    double property(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    std::string name;
    Ref<FragmentFilter> filter;

protected:
    EventDispatcher* bubbleParent() const override;
    bool isHiddenFrom(bool forTouch) const { return forTouch && !(_visible && _touchable); }

private:
    friend class DisplayObjectContainer;

    Weak<DisplayObjectContainer> _parent;
    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _skewX = 0;
    double _skewY = 0;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _isLeaving = false;
};

} // namespace platform
