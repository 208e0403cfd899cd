/*
 * Holds the geometry, the named properties and the removal that all objects on the display tree
 * share. Positions, scales and angles are plain fields, and matrices are computed from them on
 * each request, so there is nothing to invalidate after a change. Bounds, hit tests and
 * conversions between spaces all build on `transformationMatrix` and on the subclass's
 * `boundsUnder`.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {
namespace {

struct NamedProperty {
    std::string_view name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// Calls through these pointers are still virtual, so a subclass that overrides a setter is also
// reached by name. "scale" sets both axes but reads back only the horizontal one. "visible" is
// missing because its accessors work on a bool; `property` and `setProperty` treat it separately.
constexpr NamedProperty NAMED_PROPERTIES[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"scale", &DisplayObject::scaleX, &DisplayObject::setScale},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
    {"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
    {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY},
    {"skewX", &DisplayObject::skewX, &DisplayObject::setSkewX},
    {"skewY", &DisplayObject::skewY, &DisplayObject::setSkewY},
};

const NamedProperty* findProperty(std::string_view name) {
    const auto* found = std::ranges::find(NAMED_PROPERTIES, name, &NamedProperty::name);
    return found == std::end(NAMED_PROPERTIES) ? nullptr : found;
}

} // namespace

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double rotation) {
    // The remainder goes to the nearest full turn: 3π/2 becomes -π/2, which is the same direction.
    _rotation = std::remainder(rotation, 2 * PI);
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = std::clamp(orElse(alpha, 0), 0.0, 1.0);
}

void DisplayObject::setWidth(double width) {
    // The scale is reset first so that the bounds show the unscaled width: for content 50 wide, a
    // width of 100 gives the scale 2. Content without any width keeps the scale 1, which avoids a
    // division by zero.
    setScaleX(1);
    if (const double unscaled = bounds().width; unscaled != 0) {
        setScaleX(width / unscaled);
    }
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = bounds().height; unscaled != 0) {
        setScaleY(height / unscaled);
    }
}

void DisplayObject::alignPivot(HAlign hAlign, VAlign vAlign) {
    const Rectangle own = boundsUnder({});
    // The enum values 0, 1 and 2 count halves: with a left edge at 10 and a width of 40, the pivot
    // goes to 10, 30 or 50. The fields are written directly, so overridden pivot setters are not
    // called.
    _pivotX = own.x + own.width * static_cast<int>(hAlign) / 2;
    _pivotY = own.y + own.height * static_cast<int>(vAlign) / 2;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (const DisplayObject* above = top->parent()) {
        top = above;
    }
    // The top of the tree need not be a stage; for a detached branch the cast gives null.
    return as<Stage>(const_cast<DisplayObject*>(top));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        // Without a parent there is nobody to pass the request on to. `this->` is needed because
        // the parameter hides the method.
        this->dispose();
    }
}

void DisplayObject::dispose() {
    removeEventListeners();
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix matrix{.a = _scaleX, .d = _scaleY};
    // Upright objects skip the sines and cosines.
    if (_rotation != 0 || _skewX != 0 || _skewY != 0) {
        matrix = {_scaleX * std::cos(_rotation + _skewY), _scaleX * std::sin(_rotation + _skewY),
                  -_scaleY * std::sin(_rotation + _skewX), _scaleY * std::cos(_rotation + _skewX)};
    }
    // The offset is chosen so that the pivot lands on the position. With a pivot at 10, a scale of
    // 2 and `x` at 100, `tx` is 100 - 20 = 80, and the pivot maps to 10 * 2 + 80 = 100.
    const Point pivot = matrix.apply(Point{_pivotX, _pivotY});
    matrix.tx = _x - pivot.x;
    matrix.ty = _y - pivot.y;
    return matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    Matrix matrix;
    const DisplayObject* object = this;
    // Climbs until it meets the target. If the target is not above this object, the climb ends at
    // null with the matrix to the top of the tree, and the inverse of the target's own matrix
    // leads down again. That is only meaningful when both are in the same tree. A null target ends
    // the climb in the same way but needs no way down.
    for (; object && object != targetSpace; object = object->parent()) {
        matrix = matrix.then(object->transformationMatrix());
    }
    return object == targetSpace ? matrix : matrix.then(targetSpace->getTransformationMatrix(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point point) const {
    return getTransformationMatrix(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return getTransformationMatrix(nullptr).inverted().apply(point);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(getTransformationMatrix(targetSpace));
}

DisplayObject* DisplayObject::hitTest(Point localPoint, bool forTouch) {
    // An empty matrix leaves the bounds in the object's own space, where `localPoint` is given
    // too.
    return !isHiddenFrom(forTouch) && boundsUnder({}).contains(localPoint) ? this : nullptr;
}

double DisplayObject::property(std::string_view name) const {
    if (const NamedProperty* named = findProperty(name)) {
        return (this->*named->get)();
    }
    // A bool reads as 1 or 0; other names are left to `Tweenable`.
    return name == "visible" ? _visible : Tweenable::property(name);
}

void DisplayObject::setProperty(std::string_view name, double value) {
    if (const NamedProperty* named = findProperty(name)) {
        (this->*named->set)(value);
    } else if (name == "visible") {
        // Anything but exactly 0 shows the object, so a tween from 1 to 0 hides it only at its
        // end.
        setVisible(value != 0);
    } else {
        Tweenable::setProperty(name, value);
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

} // namespace platform
