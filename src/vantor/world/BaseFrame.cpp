/*
 * Ends a start-up step and places movies on the screen. Ending sets the root clip's frame, empties
 * the clip and then keeps whatever `loadMain` creates. The alignments reduce to `alignHorizontal`
 * or `alignVertical` and differ just in the span that they pass. NaN stands for an argument that
 * was left out.
 */
#include "vantor/world/BaseFrame.h"

#include "platform/device/Device.h"

namespace vantor {
namespace {

double shownWidth(const DisplayObject* object, double unscaledWidth) {
    // NaN times the scale stays NaN, so a width left out falls back to the object's displayed
    // width.
    return orElse(unscaledWidth * object->scaleX(), object->width());
}

double shownHeight(const DisplayObject* object, double unscaledHeight) {
    return orElse(unscaledHeight * object->scaleY(), object->height());
}

} // namespace

void BaseFrame::nextFrameHandler() {
    if (!isOverlayOnly()) {
        _rootClip->currentFrame = _nextFrameNo >= 0 ? _nextFrameNo : _rootClip->currentFrame + 1;
    }
    // Emptied before `loadMain`, so that whatever the next step puts on the clip while it is
    // created stays there.
    _rootClip->removeChildren();
    _main = loadMain();
}

Ref<Object> BaseFrame::loadMain() {
    if (!isOverlayOnly()) {
        throw Error("Override loadMain and create the main class by name.");
    }
    return nullptr;
}

double BaseFrame::sWidth() {
    return Device::current().screen.width;
}

double BaseFrame::sHeight() {
    return Device::current().screen.height;
}

void BaseFrame::alignHorizontal(DisplayObject* object, double width, double offsetX) {
    object->setX(sWidth() - orElse(width, object->width()) + orElse(offsetX, 0));
}

void BaseFrame::alignVertical(DisplayObject* object, double height, double offsetY) {
    object->setY(sHeight() - orElse(height, object->height()) + orElse(offsetY, 0));
}

void BaseFrame::alignLeft(DisplayObject* object, double, double offsetX) {
    // A span as wide as the screen leaves x at 0 plus the offset, whatever the object's width.
    alignHorizontal(object, sWidth(), offsetX);
}

void BaseFrame::alignRight(DisplayObject* object, double width, double offsetX) {
    alignHorizontal(object, shownWidth(object, width), offsetX);
}

void BaseFrame::alignCenter(DisplayObject* object, double width, double offsetX) {
    // On a screen 1000 wide, an object 200 wide gives a span of 600 and so x = 400, with 400 left
    // over on both sides.
    alignHorizontal(object, (sWidth() + shownWidth(object, width)) / 2, offsetX);
}

void BaseFrame::alignTop(DisplayObject* object, double, double offsetY) {
    alignVertical(object, sHeight(), offsetY);
}

void BaseFrame::alignBottom(DisplayObject* object, double height, double offsetY) {
    alignVertical(object, shownHeight(object, height), offsetY);
}

void BaseFrame::alignMiddle(DisplayObject* object, double height, double offsetY) {
    alignVertical(object, (sHeight() + shownHeight(object, height)) / 2, offsetY);
}

void BaseFrame::fitScreen(DisplayObject* object, double width, double height, double minWidth, double minHeight,
                          double maxWidth, double maxHeight) {
    const Size size{shownWidth(object, width), shownHeight(object, height)};
    const auto fit = [&](double boxWidth, double boxHeight) {
        // `fmin` passes over a NaN, so a box with one side left out is fitted by the other alone:
        // a width of 200 in a box 100 wide gives 0.5.
        object->setScale(std::fmin(boxWidth / size.width, boxHeight / size.height));
    };
    if (!std::isnan(minWidth) || !std::isnan(minHeight)) {
        fit(minWidth, minHeight);
    }
    // A comparison with NaN is false, so a maximum that was left out does not trigger the second
    // fit.
    if (object->width() > maxWidth || object->height() > maxHeight) {
        fit(maxWidth, maxHeight);
    }
}

} // namespace vantor
