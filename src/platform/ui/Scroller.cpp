/*
 * Moves a view port behind a clipped window, with one Axis for each direction that pairs a
 * ScrollAxis with paging and a bar. Touch, wheel and bar input change the motion at once, while
 * scrollToPosition and scrollToPageIndex leave requests that layout applies once it has measured
 * the content. These paths end in refreshPosition, which moves the view port, updates the bars and
 * dispatches the events. The scroller sits in the main juggler only while it is scrolling.
 */
#include "platform/ui/Scroller.h"

#include "platform/display/Engine.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

namespace {

// Turns the thresholds given in inches into units: a drag distance of 0.04 becomes 6.4.
constexpr double UNITS_PER_INCH = 160;
constexpr double LEAST_WHEEL_STEP = 48;
constexpr double WHEEL_DURATION = 0.25;
constexpr double SCROLL_BAR_FADE_DURATION = 0.4;
/// A finger on content with less than this to go is a tap on it, not a hand that stops it.
constexpr double NEARLY_AT_REST = 8;

} // namespace

bool Scroller::Axis::canScroll() const {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && motion.maximum() > 0);
}

int Scroller::Axis::pageCount() const {
    // Keeps a rounding error from adding a page: a maximum of 200.01 with pages of 100 gives 3
    // pages, not 4.
    constexpr double TOLERANCE = 0.001;
    return pageLength() > 0 ? 1 + toInt32(std::ceil(motion.maximum() / pageLength() - TOLERANCE)) : 1;
}

int Scroller::Axis::nearestPage(double position) const {
    return toInt32(std::round(position / pageLength()));
}

void Scroller::Axis::turnTo(int page, double duration) {
    // A scroller that has no size yet remembers the page for when it has.
    pageIndex = pageLength() > 0 ? std::clamp(page, 0, pageCount() - 1) : page;
    // The last page may start beyond the maximum, and glideTo clamps it: page 3 of length 100 with
    // a maximum of 250 comes to rest at 250.
    motion.glideTo(pageIndex * pageLength(), duration);
}

// Each request is cleared as it is read, so it takes effect once. The later of two requests wins:
// a position cancels a pending page, and a pending page is preferred to a position. Without a
// request, a snapping axis at rest is put back on its page, which keeps it aligned when the page
// length changes.
void Scroller::Axis::applyRequest(bool snapsToPages) {
    const double position = std::exchange(requestedPosition, NaN);
    if (std::exchange(isPageRequested, false)) {
        turnTo(pageIndex, requestedDuration);
    } else if (!std::isnan(position)) {
        snapsToPages ? turnTo(nearestPage(position), requestedDuration) : motion.glideTo(position, requestedDuration);
    } else if (snapsToPages && !motion.isGliding() && !motion.isDragged() && !isHeld) {
        turnTo(pageIndex, 0);
    }
}

void Scroller::onCreated() {
    SkinnedControl::onCreated();
    _touchArea = TouchArea::WholeAndChildren;
    _window->addChild(_viewPort);
    addChild(_window);
    addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &Scroller::onWheel);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Scroller::halt);
}

void Scroller::dispose() {
    halt();
    SkinnedControl::dispose();
}

void Scroller::setScrollBarFactory(ScrollBarFactory factory) {
    change(_scrollBarFactory, std::move(factory));
}

void Scroller::scrollToPosition(double horizontalPosition, double verticalPosition, double duration) {
    for (Axis& axis : _axes) {
        if (const double position = axis.of({horizontalPosition, verticalPosition}); !std::isnan(position)) {
            axis.requestedPosition = position;
            axis.isPageRequested = false;
            axis.requestedDuration = isCreated() ? duration : 0;
        }
    }
    invalidate();
}

void Scroller::scrollToPageIndex(int horizontalIndex, int verticalIndex, double animationDuration) {
    for (Axis& axis : _axes) {
        if (const int page = axis.direction == Direction::Horizontal ? horizontalIndex : verticalIndex; page >= 0) {
            axis.pageIndex = page;
            axis.isPageRequested = true;
            axis.requestedDuration = isCreated() && stage() ? orElse(animationDuration, pageThrowDuration) : 0;
        }
    }
    invalidate();
}

Size Scroller::measureContent() {
    const Size window{explicitWidth() - padding().horizontal(), explicitHeight() - padding().vertical()};
    // The sum is NaN as soon as one dimension is unset, and only then is the content laid out to
    // find it.
    return std::isnan(window.width + window.height) ? arrangeViewPort(window) : Size{};
}

void Scroller::layout() {
    SkinnedControl::layout();
    const Rectangle window = windowArea();
    _window->setPosition(window.x, window.y);
    const Size content = arrangeViewPort(sizeOf(window));
    _window->setClipRect(_clipContent ? std::optional(Rectangle{0, 0, window.width, window.height}) : std::nullopt);
    for (Axis& axis : _axes) {
        constexpr double ROUNDING_ERROR = 0.01;
        axis.windowLength = lengthAlong(axis.direction, sizeOf(window));
        const double hidden = lengthAlong(axis.direction, content) - axis.windowLength;
        // The maximum has to be set before the request is applied, since glideTo clamps to it: a
        // first request for 300 would otherwise end at 0.
        axis.motion.setMaximum(hidden > ROUNDING_ERROR ? hidden : 0);
        axis.applyRequest(_snapToPages);
        layoutScrollBar(axis, window);
    }
    refreshPosition();
}

void Scroller::layoutScrollBar(Axis& axis, const Rectangle& window) {
    const bool isWanted = _scrollBarFactory && _scrollBarDisplayMode != ScrollBarDisplayMode::None &&
                          axis.canScroll() && axis.motion.maximum() > 0;
    // A bar is made when it is first needed. Later it is hidden rather than removed when the
    // content fits.
    if (isWanted && !axis.bar) {
        axis.bar = _scrollBarFactory();
        axis.bar->setDirection(axis.direction);
        axis.bar->setAlpha(0);
        axis.bar->addEventListener(Event::CHANGE, this, [this, &axis] {
            axis.motion.glideTo(axis.bar->value(), 0);
            // Without this, the next layout of a snapping scroller would return to the page shown
            // before the bar was dragged.
            axis.pageIndex = axis.nearestPage(axis.bar->value());
            refreshPosition();
        });
        addChild(axis.bar);
    }
    if (!axis.bar) {
        return;
    }
    axis.bar->setVisible(isWanted);
    axis.bar->setTouchable(hasInteractiveScrollBars);
    if (_scrollBarDisplayMode == ScrollBarDisplayMode::FixedFloat) {
        axis.bar->setAlpha(1);
    }
    const double thickness = lengthAcross(axis.direction, validatedSize(axis.bar));
    // The bar spans the window but lies against the scroller's own edge, outside any padding.
    fillArea(axis.bar, axis.direction == Direction::Horizontal
                           ? Rectangle{window.x, actualHeight() - thickness, window.width, thickness}
                           : Rectangle{actualWidth() - thickness, window.y, thickness, window.height});
}

Size Scroller::scrollStep() const {
    return {horizontal().windowLength / 10, vertical().windowLength / 10};
}

Rectangle Scroller::visibleRegion() const {
    return {horizontalScrollPosition(), verticalScrollPosition(), horizontal().windowLength, vertical().windowLength};
}

void Scroller::onTouch(TouchEvent& event) {
    // Read before the tracker is updated, so that a touch lost midway, or a scroller disabled
    // during a drag, still ends the drag below.
    const bool wasTracking = _touch.isTracking();
    const Touch* touch = isEnabled() ? _touch.track(event, this) : nullptr;
    if (touch && touch->phase == TouchPhase::Began) {
        _touchStart = touch->getLocation(this);
        catchMotion();
    } else if (touch && touch->phase == TouchPhase::Moved) {
        dragTo(touch->getLocation(this), touch->timestamp);
    } else if (wasTracking && (!touch || touch->phase == TouchPhase::Ended)) {
        // A drag that was broken off throws nothing.
        _touch.release();
        // Infinity puts the last sample outside the velocity window, so the speed comes out as 0
        // and the content only settles.
        endDrag(touch && !touch->isCancelled ? touch->timestamp : Infinity);
    } else {
        return;
    }
    refreshPosition();
}

// Stops a glide with more than 8 units to go. The touch is claimed last, so that one which stops
// nothing is left to the content.
void Scroller::catchMotion() {
    for (Axis& axis : _axes) {
        if (axis.canScroll() && axis.motion.isGliding() &&
            std::abs(axis.motion.destination() - axis.motion.position()) > NEARLY_AT_REST && _touch.claim()) {
            axis.motion.stop();
            axis.isHeld = true;
        }
    }
}

void Scroller::dragTo(Point finger, double time) {
    for (Axis& axis : _axes) {
        if (axis.motion.isDragged()) {
            axis.motion.dragTo(axis.of(finger), time);
        } else if (axis.canScroll() && std::abs(axis.of(finger - _touchStart)) > minimumDragDistance * UNITS_PER_INCH &&
                   _touch.claim()) {
            // The drag is anchored at the present finger rather than at the touch's start, so the
            // content doesn't jump by the distance that had to be passed first.
            axis.motion.beginDrag(axis.of(finger), time);
            axis.isHeld = true;
        }
    }
}

void Scroller::endDrag(double time) {
    for (Axis& axis : _axes) {
        if (!std::exchange(axis.isHeld, false)) {
            continue;
        }
        // An axis that was caught but not dragged has no speed, and settles from where it was
        // stopped.
        const double velocity = axis.motion.isDragged() ? axis.motion.endDrag(time) : 0;
        if (!_snapToPages) {
            axis.motion.coast(velocity);
            continue;
        }
        const double page = axis.motion.position() / axis.pageLength();
        const bool isFlick = std::abs(velocity) > minimumPageThrowVelocity * UNITS_PER_INCH;
        // At position 130 with pages of 100, a slow release returns to page 1, a flick at 200
        // units a second goes on to page 2, and one at -200 goes to page 1.
        axis.turnTo(toInt32(!isFlick       ? std::round(page)
                            : velocity > 0 ? std::ceil(page)
                                           : std::floor(page)),
                    pageThrowDuration);
    }
}

void Scroller::onWheel(WheelEvent& event) {
    const auto hasRoom = [](const Axis& axis) { return axis.canScroll() && axis.motion.maximum() > 0; };
    // The vertical axis comes first, and the horizontal one serves when the vertical has no room.
    // If neither has, the event is left to travel on to an outer listener.
    Axis& axis = _axes[hasRoom(vertical()) ? 1 : 0];
    if (!isEnabled() || !hasRoom(axis) || axis.isHeld || event.delta == 0) {
        return;
    }
    event.stopPropagation();
    if (_snapToPages) {
        axis.turnTo(axis.pageIndex + (event.delta > 0 ? -1 : 1), pageThrowDuration);
    } else {
        const double step = std::max(lengthAlong(axis.direction, scrollStep()), LEAST_WHEEL_STEP);
        // Counting from the destination lets quick notches add up instead of restarting from a
        // half-finished glide. A window of 300 would give a step of 30, which is raised to 48.
        axis.motion.glideTo(axis.motion.destination() - event.delta * step, WHEEL_DURATION);
    }
    refreshPosition();
}

void Scroller::advanceTime(double seconds) {
    for (Axis& axis : _axes) {
        axis.motion.advanceTime(seconds);
    }
    refreshPosition();
}

// Gliding for 0 seconds also drops a drag. Nothing is dispatched for the jump here: the layout
// asked for below shows the new position and reports it.
void Scroller::halt() {
    _touch.release();
    for (Axis& axis : _axes) {
        axis.isHeld = false;
        axis.motion.glideTo(axis.motion.destination(), 0);
    }
    invalidate();
    setIsScrolling(false);
}

void Scroller::refreshPosition() {
    const Point position{horizontalScrollPosition(), verticalScrollPosition()};
    const bool hasMoved = std::exchange(_shownPosition, position) != position;
    _viewPort->setPosition(-position.x, -position.y);
    showRegion(visibleRegion());
    for (Axis& axis : _axes) {
        if (axis.bar) {
            axis.bar->setRange(axis.motion.position(), axis.motion.maximum(), axis.windowLength);
        }
    }

    const bool wasScrolling = _isScrolling;
    // Done before the events go out, so that their listeners find isScrolling up to date.
    setIsScrolling(std::ranges::any_of(_axes, [](const Axis& axis) { return axis.motion.isGliding() || axis.isHeld; }));
    if (hasMoved) {
        dispatchEventWith(Event::SCROLL);
    }
    // A jump never counts as scrolling, yet it has moved, so it is completed at once.
    if (!_isScrolling && (wasScrolling || hasMoved)) {
        // Lets a subclass that draws by the position catch up.
        invalidate();
        dispatchEventWith(ControlEvent::SCROLL_COMPLETE);
    }
}

void Scroller::setIsScrolling(bool value) {
    // Only a real change goes further, so the juggler is joined and left once for each scroll.
    if (std::exchange(_isScrolling, value) == value) {
        return;
    }
    value ? mainJuggler()->add(this) : mainJuggler()->remove(this);
    for (Axis& axis : _axes) {
        if (axis.bar && _scrollBarDisplayMode == ScrollBarDisplayMode::Float) {
            // A fade still under way would pull the alpha against the new one. Bars appear in 0.1
            // seconds and vanish in 0.4.
            mainJuggler()->removeTweens(axis.bar);
            const Ref<Tween> fade =
                make<Tween>(axis.bar, value ? SCROLL_BAR_FADE_DURATION / 4 : SCROLL_BAR_FADE_DURATION);
            fade->fadeTo(value ? 1 : 0);
            mainJuggler()->add(fade);
        }
    }
}

} // namespace platform
