/*
 * Sizes and places a thumb in proportion to the content in view, and turns a drag of it back into
 * a value. The owner supplies the range through setRange, layout draws from it, and a drag writes
 * it before it dispatches the change.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>

namespace platform {

void SimpleScrollBar::initialize() {
    _thumb = addPart<Button>(THUMB_STYLE_NAME);
    _thumb->addEventListener(TouchEvent::TOUCH, this, &SimpleScrollBar::onThumbTouch);
}

void SimpleScrollBar::setRange(double value, double maximum, double page) {
    change(_value, std::clamp(value, 0.0, maximum));
    change(_maximum, maximum);
    change(_page, page);
}

Size SimpleScrollBar::measure() {
    _thumb->validate();
    return _thumb->preferredSize();
}

double SimpleScrollBar::trackLength() const {
    return lengthAlong(_direction, actualSize());
}

// With a page of 100, a maximum of 300 and a track of 200, the share is 100 / 400 and the thumb is
// 50 long. It gets no shorter than its preferred length, nor longer than the track.
double SimpleScrollBar::thumbLength() const {
    const double share = _maximum > 0 ? _page / (_page + _maximum) : 1;
    return std::min(std::max(trackLength() * share, lengthAlong(_direction, _thumb->preferredSize())), trackLength());
}

void SimpleScrollBar::layout() {
    const double start = _maximum > 0 ? (trackLength() - thumbLength()) * _value / _maximum : 0;
    const Size corner = sizeAlong(_direction, start, 0);
    const Size size = sizeAlong(_direction, thumbLength(), lengthAcross(_direction, actualSize()));
    fillArea(_thumb, {corner.width, corner.height, size.width, size.height});
}

void SimpleScrollBar::onThumbTouch(TouchEvent& event) {
    const Touch* touch = _touch.track(event, _thumb);
    if (!touch) {
        return;
    }
    const Point location = touch->getLocation(this);
    const double finger = lengthAlong(_direction, {location.x, location.y});
    const double travel = trackLength() - thumbLength();
    if (touch->phase == TouchPhase::Began) {
        _touch.claim();
        _grabOffset = finger - lengthAlong(_direction, {_thumb->x(), _thumb->y()});
    } else if (touch->phase == TouchPhase::Moved && travel > 0) {
        // The inverse of layout: with 150 of travel and a maximum of 300, a finger that moves 10
        // changes the value by 20.
        setRange((finger - _grabOffset) / travel * _maximum, _maximum, _page);
        dispatchEventWith(Event::CHANGE);
    }
}

} // namespace platform
