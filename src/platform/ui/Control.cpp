/*
 * Implements the life cycle, sizing and hit testing that controls share. Invalidating a control
 * puts it in a queue that is worked off before each render, where validating runs commit,
 * measuring and layout until the control stays valid. A changed size is passed to the nearest
 * control above, which may invalidate itself in turn. Flags for validating and arranging keep
 * these calls from re-entering one another.
 */
#include "platform/ui/Control.h"

#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"
#include "platform/display/Engine.h"

#include <algorithm>

namespace platform {

namespace {

/// A layout that keeps invalidating itself goes on in the next frame instead of hanging this one.
constexpr int MAX_PASSES = 8;

int depthOf(const DisplayObject* object) {
    return object->parent() ? depthOf(object->parent()) + 1 : 0;
}

/// The invalid controls on the stage. They are validated before each picture, outermost first, because a container
/// decides the size of what it holds.
class ValidationQueue : public Object {
public:
    static void add(Control* control) {
        static ValidationQueue queue;
        // A control off the stage is not queued; onAddedToStage queues it when it enters, if it is
        // still invalid.
        if (control->stage() && Engine::current()) {
            queue._controls.emplace_back(control);
            // The listener is added once per engine, and again when another engine has become the
            // current one.
            if (std::exchange(queue._engine, Engine::current()) != Engine::current()) {
                Engine::current()->addEventListener(Engine::BEFORE_RENDER, &queue, &ValidationQueue::validateAll);
            }
        }
    }

private:
    void validateAll() {
        for (int pass = 0; pass < MAX_PASSES && !_controls.empty(); ++pass) {
            // The queue is emptied before the controls are validated, so whatever they invalidate
            // lands in the next pass. What is left after the last pass waits for the next render.
            for (const auto& [depth, control] : takeByDepth()) {
                guarded([control = control] { control->validate(); });
            }
        }
    }

    std::multimap<int, Control*> takeByDepth() {
        std::multimap<int, Control*> ordered;
        for (Control* control : _controls) {
            // A control may be queued twice or validated by its container in the meantime.
            // Validating it again then returns early, as it is no longer invalid.
            if (control && control->isInvalid() && control->stage()) {
                ordered.emplace(depthOf(control), control);
            }
        }
        _controls.clear();
        return ordered;
    }

    Weak<Engine> _engine;
    std::vector<Weak<Control>> _controls;
};

} // namespace

Control::Control() {
    addEventListener(Event::ADDED_TO_STAGE, this, &Control::onAddedToStage);
}

void Control::onAddedToStage() {
    // A new control starts out invalid, so invalidate would not queue it; its first entry into the
    // queue is made here.
    if (_isInvalid) {
        ValidationQueue::add(this);
    }
    initializeOnce();
}

void Control::initializeOnce() {
    // The flag is set before initialize runs, so a validate called from there neither starts over
    // nor draws a half-initialised control.
    if (std::exchange(_hasStartedInitializing, true)) {
        return;
    }
    initialize();
    _isInitialized = true;
    dispatchEventWith(ControlEvent::INITIALIZE);
    if (const StyleProvider* provider = defaultStyleProvider()) {
        provider->applyStyles(this);
    }
}

void Control::invalidate() {
    // During validation only the flag is set, and the loop in validate picks it up.
    if (!std::exchange(_isInvalid, true) && !_isValidating) {
        ValidationQueue::add(this);
    }
}

void Control::validate() {
    initializeOnce();
    if (!_isInitialized || !_isInvalid || _isValidating) {
        return;
    }
    {
        _isValidating = true;
        // This also runs when draw throws, so the control does not stay locked. If it is still
        // invalid after the last pass, it is queued again.
        const ScopeExit finish([this] {
            _isValidating = false;
            if (_isInvalid) {
                ValidationQueue::add(this);
            }
        });
        for (int pass = 0; pass < MAX_PASSES && std::exchange(_isInvalid, false); ++pass) {
            draw();
        }
    }
    if (!std::exchange(_isCreated, true)) {
        dispatchEventWith(ControlEvent::CREATION_COMPLETE);
    }
}

void Control::draw() {
    // Children resized while this control draws would otherwise report back through notifyParent
    // and invalidate it each time.
    _isArranging = true;
    const ScopeExit finish([this] { _isArranging = false; });
    commit();
    autoSize();
    layout();
}

bool Control::autoSize() {
    return setMeasuredSize(measure());
}

bool Control::setMeasuredSize(Size size) {
    // The minimum is applied last and wins over a smaller maximum. With a maximum of 200, a
    // measured width of 300 gives a preferred 200, while an explicit width of 250 is taken as it
    // is.
    _preferred = largerOf(_minimum, {std::min(size.width, _maximum.width), std::min(size.height, _maximum.height)});
    return setActualSize({orElse(_explicit.width, _preferred.width), orElse(_explicit.height, _preferred.height)});
}

bool Control::setActualSize(Size size) {
    if (size == _actual) {
        return false;
    }
    _actual = size;
    notifyParent();
    dispatchEventWith(Event::RESIZE);
    return true;
}

void Control::setExplicitSize(Size size) {
    // The width is compared on its own line so that both fields are stored; inside the condition,
    // a short circuit could skip one. A dimension set to NaN keeps its actual size until the next
    // draw measures it.
    const bool widthChanged = change(_explicit.width, size.width);
    if (change(_explicit.height, size.height) || widthChanged) {
        setActualSize({orElse(size.width, _actual.width), orElse(size.height, _actual.height)});
    }
}

void Control::notifyParent() {
    // Plain containers are passed over, and the walk ends at the first control, even one that is
    // arranging and is not told.
    for (DisplayObject* above = parent(); above; above = above->parent()) {
        if (auto* control = as<Control>(above)) {
            if (!control->_isArranging) {
                control->onChildResized();
            }
            return;
        }
    }
}

Size Control::availableSize() const {
    return {orElse(_explicit.width, _maximum.width), orElse(_explicit.height, _maximum.height)};
}

double Control::width() const {
    return _actual.width * std::abs(scaleX());
}

double Control::height() const {
    return _actual.height * std::abs(scaleY());
}

void Control::setWidth(double value) {
    setExplicitSize({unscaled(value, scaleX()), _explicit.height});
}

void Control::setHeight(double value) {
    setExplicitSize({_explicit.width, unscaled(value, scaleY())});
}

void Control::setSize(double width, double height) {
    setExplicitSize({unscaled(width, scaleX()), unscaled(height, scaleY())});
}

void Control::setIsEnabled(bool value) {
    change(_isEnabled, value);
}

void Control::setIncludeInLayout(bool value) {
    if (std::exchange(_includeInLayout, value) != value) {
        notifyParent();
    }
}

Rectangle Control::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _actual.width, _actual.height});
}

DisplayObject* Control::hitTest(Point localPoint, bool forTouch) {
    if (isHiddenFrom(forTouch) || (clipRect() && !clipRect()->contains(localPoint))) {
        return nullptr;
    }
    // With Whole the children are not asked at all; with Children a miss on all of them lets the
    // touch through.
    DisplayObject* child = _touchArea == TouchArea::Whole ? nullptr : Sprite::hitTest(localPoint, forTouch);
    if (child || _touchArea == TouchArea::Children) {
        return child;
    }
    return isInTouchArea(localPoint) ? this : nullptr;
}

bool Control::isInTouchArea(Point localPoint) const {
    // A control of 20 by 20 with a minimum touch size of 44 by 44 takes touches from -12 to 32 on
    // both axes.
    const Size area = largerOf(_actual, minTouchSize);
    return Rectangle{(_actual.width - area.width) / 2, (_actual.height - area.height) / 2, area.width, area.height}
        .contains(localPoint);
}

void Control::replaceChild(Ref<DisplayObject>& slot, DisplayObject* next, int index) {
    if (slot && slot != next) {
        removeChild(slot);
    }
    slot = next;
    // The same object may have been lent to another control in the meantime.
    if (next && next->parent() != this) {
        addChildAt(next, index < 0 ? numChildren() : index);
    }
}

Size stageSize() {
    return {mainStage()->stageWidth(), mainStage()->stageHeight()};
}

Size validatedSize(DisplayObject* object) {
    if (!object) {
        return {};
    }
    if (auto* control = as<IControl>(object)) {
        control->validate();
    }
    // Without its rotation, so that a swinging icon does not push its label about.
    return sizeOf(object->boundsUnder(Matrix{.a = object->scaleX(), .d = object->scaleY()}));
}

void fillArea(DisplayObject* object, const Rectangle& area) {
    object->setPosition(area.x, area.y);
    object->setWidth(area.width);
    object->setHeight(area.height);
    if (auto* control = as<Control>(object)) {
        // Validating after both dimensions are set draws the control at its final size, ready for
        // the caller to read.
        control->validate();
    }
}

} // namespace platform
