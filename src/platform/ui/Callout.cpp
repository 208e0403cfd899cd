/*
 * Shows a bubble beside a display object and keeps it pointing there until it closes. Showing it
 * fills in the content, origin and side, adds it as a pop-up, hooks up the listeners that close or
 * move it, and validates it so that it is in place on return. Layout picks the arrow for the edge
 * that faces the origin, and positioning then runs after each layout and again on every frame, so
 * the bubble follows an origin that moves.
 */
#include "platform/ui/Callout.h"

#include "platform/display/Engine.h"
#include "platform/ui/PopUpManager.h"

#include <algorithm>

namespace platform {

namespace {

RelativePosition opposite(RelativePosition side) {
    using enum RelativePosition;
    return side == Left ? Right : side == Right ? Left : side == Bottom ? Top : Bottom;
}

/// Where a box of size `size` stands on one side of `anchor`, level with its middle.
Point beside(const Rectangle& anchor, RelativePosition side, Size size, double gap) {
    // For an anchor at (100, 50) of 40 by 20, a box of 30 by 10 and a gap of 5, the left side
    // gives x = 100 - 5 - 30 = 65 and y = 60 - 5 = 55.
    const Point centred = anchor.center() - Point{size.width, size.height} * 0.5;
    switch (side) {
    case RelativePosition::Left:
        return {anchor.x - gap - size.width, centred.y};
    case RelativePosition::Right:
        return {anchor.right() + gap, centred.y};
    case RelativePosition::Bottom:
        return {centred.x, anchor.bottom() + gap};
    default:
        return {centred.x, anchor.y - gap - size.height};
    }
}

/// The start of a length kept inside a room, as far as it fits.
double keptWithin(double start, double length, double roomStart, double roomLength) {
    // In a room from 0 to 100, a length of 30 starting at 90 moves back to 70. One of 120 does not
    // fit and starts at 0, because the outer max lets the start of the room win.
    return std::max(std::min(start, roomStart + roomLength - length), roomStart);
}

} // namespace

Ref<Callout> Callout::show(DisplayObject* content, DisplayObject* origin, RelativePosition side, bool isModal) {
    Ref<Callout> callout = make<Callout>();
    callout->replaceChild(callout->_content, content);
    callout->_origin = origin;
    callout->_side = side;
    PopUpManager::addPopUp(callout, isModal, false, makeInvisibleSkin);
    origin->addEventListener(Event::REMOVED_FROM_STAGE, callout, &Callout::close);
    mainStage()->addEventListener(TouchEvent::TOUCH, callout, &Callout::onStageTouch);
    callout->addEventListener(Event::ENTER_FRAME, callout, &Callout::pointAtOrigin);
    callout->validate();
    return callout;
}

void Callout::close() {
    // Once the callout has been removed this test fails, so several triggers may call close
    // without a second "close" event.
    if (PopUpManager::isPopUp(this)) {
        dispatchEventWith(Event::CLOSE);
        PopUpManager::removePopUp(this, true);
    }
}

void Callout::setArrowSkin(RelativePosition edge, DisplayObject* skin, double gap) {
    _arrows[edge] = {skin, gap};
    invalidate();
}

DisplayObject* Callout::arrowSkin(RelativePosition edge) const {
    const auto found = _arrows.find(edge);
    return found == _arrows.end() ? nullptr : found->second.skin.get();
}

Size Callout::measureContent() {
    return validatedSize(_content);
}

void Callout::layout() {
    SkinnedControl::layout();
    if (_content) {
        const Point middle = contentArea().center();
        _content->setPosition(middle.x - _content->width() / 2, middle.y - _content->height() / 2);
    }
    // The arrow sits on the edge opposite to the callout's side: a bubble above its origin has it
    // at the bottom. Index 1 puts it just above the skin, and without a skin it goes to the very
    // back.
    replaceChild(_currentArrow, arrowSkin(opposite(_side)), currentSkin() ? 1 : 0);
    pointAtOrigin();
}

void Callout::pointAtOrigin() {
    if (!_origin || !_origin->stage() || !stage()) {
        return;
    }
    const RelativePosition edge = opposite(_side);
    const bool isSideways = edge == RelativePosition::Left || edge == RelativePosition::Right;
    const Size arrow = validatedSize(_currentArrow);
    // An edge without an arrow gets an empty entry here, with a gap of 0 and no skin.
    const double gap = _arrows[edge].gap;
    const Rectangle target = _origin->getBounds(stage());
    const Rectangle room = stagePadding.inside(stageSize());

    // The bubble stands off by the arrow's thickness plus the gap, so an arrow of 10 with a gap of
    // -2 leaves 8.
    const Point wanted = beside(target, _side, actualSize(), (isSideways ? arrow.width : arrow.height) + gap);
    setPosition(keptWithin(wanted.x, actualWidth(), room.x, room.width),
                keptWithin(wanted.y, actualHeight(), room.y, room.height));
    if (_currentArrow) {
        // Where the stage's edge has pushed the bubble aside, the arrow slides the other way.
        const Point at = beside({0, 0, actualWidth(), actualHeight()}, edge, arrow, gap);
        // The shift is the wanted position minus the one the bubble got. If a bubble 100 wide
        // wanted x = -20 and was held at 0, a 10 wide arrow moves from 45 to 25, and its middle at
        // 30 still meets the origin's middle.
        _currentArrow->setPosition(isSideways ? at.x : keptWithin(at.x + wanted.x - x(), arrow.width, 0, actualWidth()),
                                   isSideways ? keptWithin(at.y + wanted.y - y(), arrow.height, 0, actualHeight())
                                              : at.y);
    }
}

void Callout::onStageTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(mainStage(), TouchPhase::Began);
    // A touch that begins on the origin leaves the callout open, as does one inside the bubble.
    if (touch && !touch->isTouching(this) && !(_origin && touch->isTouching(_origin))) {
        close();
    }
}

} // namespace platform
