#include "platform/ui/Drawers.h"

#include "platform/display/Engine.h"
#include "platform/tween/Easing.h"

#include <algorithm>

namespace platform {

namespace {

/// How near the top a drag must begin to open the drawer, and how far any drag must go.
constexpr double EDGE_SIZE = 24;
constexpr double DRAG_DISTANCE = 24;

void hold(Sprite* holder, DisplayObject* object) {
    holder->removeChildren();
    if (object) {
        holder->addChild(object);
    }
}

} // namespace

void Drawers::onCreated() {
    Control::onCreated();
    addChild(_drawerHolder);
    addChild(_contentHolder);
    addEventListener(TouchEvent::TOUCH, this, &Drawers::touchHandler);
}

void Drawers::setContent(DisplayObject* content) {
    change(_content, Ref<DisplayObject>(content));
    hold(_contentHolder, content);
}

void Drawers::setTopDrawer(DisplayObject* drawer) {
    change(_topDrawer, Ref<DisplayObject>(drawer));
    hold(_drawerHolder, drawer);
}

void Drawers::toggleTopDrawer() {
    _isOpen = !_isOpen;
    mainJuggler()->add(this);
}

void Drawers::advanceTime(double seconds) {
    const double step = openOrCloseDuration > 0 ? seconds / openOrCloseDuration : 1;
    change(_progress, std::clamp(_progress + (_isOpen ? step : -step), 0.0, 1.0));
    if (_progress == (_isOpen ? 1 : 0)) {
        mainJuggler()->remove(this);
        dispatchEventWith(_isOpen ? Event::OPEN : Event::CLOSE);
    }
}

Size Drawers::measure() {
    return stageSize();
}

void Drawers::layout() {
    if (auto* content = as<Control>(_content)) {
        content->setSize(actualWidth(), actualHeight());
    }
    const double uncovered = validatedSize(_topDrawer).height * easing::quadInOut(_progress);
    _contentHolder->setY(uncovered);
    _drawerHolder->setVisible(_progress > 0);
    // Once it is open, what overhangs the drawer may show.
    _drawerHolder->setClipRect(_progress < 1 ? std::optional(Rectangle{0, 0, actualWidth(), uncovered}) : std::nullopt);
}

void Drawers::touchHandler(TouchEvent& event) {
    const Touch* touch = _touch.track(event, _contentHolder);
    if (!touch) {
        return;
    }
    const double y = touch->getLocation(this).y;
    if (touch->phase == TouchPhase::Began) {
        _touchStartY = y;
        return;
    }
    const bool pullsOpen = _touchStartY < EDGE_SIZE && y - _touchStartY > DRAG_DISTANCE;
    const bool pushesShut = _touchStartY - y > DRAG_DISTANCE;
    if ((_isOpen ? pushesShut : pullsOpen) && _touch.claim()) {
        toggleTopDrawer();
    }
}

} // namespace platform
