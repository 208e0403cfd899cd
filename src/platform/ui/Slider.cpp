/*
 * Lets a finger set a value by moving a thumb between two tracks. Touches go through onTouch,
 * which turns the finger's position into a value; layout goes the other way and places the thumb
 * from the value's ratio, then the tracks from the thumb. Both rely on travel, the distance that
 * the thumb can cover.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace platform {

void Slider::onCreated() {
    RangeControl::onCreated();
    _touchArea = TouchArea::Whole;
    _minimumTrack = addPart<Button>(MINIMUM_TRACK_STYLE_NAME);
    _maximumTrack = addPart<Button>(MAXIMUM_TRACK_STYLE_NAME);
    _thumb = addPart<Button>(THUMB_STYLE_NAME);
    addEventListener(TouchEvent::TOUCH, this, &Slider::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _touch.release(); });
}

Size Slider::measureContent() {
    Size size;
    for (Button* part : {_minimumTrack, _maximumTrack, _thumb}) {
        part->setIsEnabled(isEnabled());
        part->validate();
        size = largerOf(size, part->preferredSize());
    }
    return size;
}

double Slider::travel() const {
    return std::max(contentArea().width - _thumb->width(), 0.0);
}

void Slider::layout() {
    RangeControl::layout();
    const Rectangle area = contentArea();
    _thumb->setPosition(area.x + travel() * ratio(), area.center().y - _thumb->height() / 2);
    // Its ends are as easy to catch as the thumb would be there.
    minTouchSize = {actualWidth() + std::max(_thumb->minTouchSize.width - _thumb->width(), 0.0) / 2, actualHeight()};

    const auto placeTrack = [&area](Button* track, double from, double to) {
        const double height = std::min(track->preferredSize().height, area.height);
        fillArea(track, {from, area.center().y - height / 2, to - from, height});
    };
    // Read after the thumb is placed, since the tracks meet at its centre. With a single track the
    // maximum track gets no width.
    const double joint = _hasSingleTrack ? area.right() : _thumb->bounds().center().x;
    placeTrack(_minimumTrack, area.x, joint);
    placeTrack(_maximumTrack, joint, area.right());
    _maximumTrack->setVisible(!_hasSingleTrack);
}

void Slider::onTouch(TouchEvent& event) {
    const Touch* touch = isEnabled() ? _touch.track(event, this) : nullptr;
    if (!touch || touch->phase == TouchPhase::Ended) {
        return;
    }
    const double x = touch->getLocation(this).x;
    if (touch->phase == TouchPhase::Began) {
        _touch.claim();
        const bool isOnThumb = x >= _thumb->x() && x <= _thumb->bounds().right();
        // A thumb caught off its centre must not jump, so the offset is kept; a touch on the bare
        // track centres the thumb under the finger.
        _grabOffset = isOnThumb ? x - _thumb->x() : _thumb->width() / 2;
    }
    if (travel() > 0) {
        // With a travel of 180, a left padding of 10 and an offset of 10, a touch at 110 gives
        // (110 - 10 - 10) / 180 = 0.5, halfway between minimum and maximum.
        setValue(std::lerp(minimum(), maximum(), std::clamp((x - _grabOffset - paddingLeft()) / travel(), 0.0, 1.0)));
    }
}

} // namespace platform
