/*
 * Builds short-lived visual effects from plain shapes and tweens on the main juggler. A shape is
 * made, set to ignore touches and added to a container or the stage; an animation then runs one or
 * more tweens side by side on its target. The glow and motion effects end through startLastTween,
 * whose completion removes the target, so a caller must not use the target afterwards. flashScreen
 * instead hands its shape to GfxUtils, and align only computes a position.
 */
#include "cadenzo/desk/components/QuickAnimateUtils.h"

#include "cadenzo/desk/components/ActiveScreen.h"
#include "platform/display/Engine.h"
#include "vantor/display/GfxUtils.h"
#include "vantor/display/animation/TweenUtils.h"

namespace cadenzo {

namespace {

void addShape(Quad* shape, double alpha, DisplayObjectContainer* container) {
    shape->setAlpha(alpha);
    shape->setTouchable(false);
    (container ? container : mainStage())->addChild(shape);
}

// Returns the tween after it has joined the juggler, so that a caller can still attach a
// completion handler to it.
Tween* startTween(DisplayObject* target, double duration, double delay, const TweenVars& vars, const char* transition) {
    const auto tween = TweenUtils::tweenProperties(target, duration, vars, transition);
    tween->setDelay(delay);
    mainJuggler()->add(tween);
    return tween;
}

// The handler captures a plain pointer, so the target has to exist until the tween completes.
void startLastTween(DisplayObject* target, double duration, double delay, const TweenVars& vars) {
    startTween(target, duration, delay, vars, "easeIn")->onComplete = [target] { target->removeFromParent(true); };
}

/// How far along an axis the border lies, from 0 to 1.
double fractionOf(uint32_t border, uint32_t start, uint32_t end) {
    // The start bit is tested first, so a border with both bits counts as the start; one with
    // neither falls in the middle, at 0.5.
    if ((border & start) != 0) {
        return 0;
    }
    return (border & end) != 0 ? 1 : 0.5;
}

} // namespace

Ref<Quad> QuickAnimateUtils::createRect(double width, double height, double alpha, uint32_t color,
                                        DisplayObjectContainer* container) {
    auto rect = make<Quad>(width, height, color);
    addShape(rect, alpha, container);
    return rect;
}

Ref<Polygon> QuickAnimateUtils::createSpot(double radius, int numEdges, double alpha, uint32_t color,
                                           DisplayObjectContainer* container) {
    auto spot = make<Polygon>(radius, numEdges, color);
    addShape(spot, alpha, container);
    return spot;
}

void QuickAnimateUtils::flashScreen(DisplayObject* target, double duration, double fromAlpha, double toAlpha,
                                    IBaseScreen* screen) {
    // The host is settled before a rectangle is made, so that without a screen nothing is left
    // behind on the stage.
    IBaseScreen* host = screen ? screen : activeScreen();
    if (!host) {
        return;
    }
    DisplayObject* flash = target ? target : createRect().get();
    flash->setWidth(mainStage()->stageWidth());
    flash->setHeight(mainStage()->stageHeight());
    GfxUtils::flashScreenWith(host, flash, duration, fromAlpha, toAlpha);
}

// The edges are worked out in the coordinates of the reference's parent, so the target should
// share that parent. With x 100, pivotX 10 and width 80, LEFT gives 90, the middle 130 and RIGHT
// 170.
DisplayObject* QuickAnimateUtils::align(DisplayObject* target, const DisplayObject* reference, uint32_t border) {
    target->setPosition(
        reference->x() - reference->pivotX() + reference->width() * fractionOf(border, Border::LEFT, Border::RIGHT),
        reference->y() - reference->pivotY() + reference->height() * fractionOf(border, Border::TOP, Border::BOTTOM));
    return target;
}

void QuickAnimateUtils::animateFocus(DisplayObject* target, double x, double y, double scaleX, double scaleY,
                                     double toAlpha, double delay) {
    // The first x tween lasts 0.3 s and the second is delayed by the same 0.3 s, so that only one
    // of them drives x at a time; change both numbers together. The y tween spans the full second.
    // With the default delay the burst runs from 0.7 s to 0.95 s, over the tail of the travel.
    startTween(target, 0.3, 0, {{"x", target->x() - 70}}, "easeOut");
    startTween(target, 0.7, 0.3, {{"x", x}}, "easeOutBack");
    startTween(target, 1, 0, {{"y", y}}, "easeOut");
    animateGlow(target, 0.25, scaleX, scaleY, toAlpha, delay);
}

void QuickAnimateUtils::animateGlow(DisplayObject* target, double duration, double scaleX, double scaleY,
                                    double toAlpha, double delay) {
    startLastTween(target, duration, delay, {{"scaleX", scaleX}, {"scaleY", scaleY}, {"alpha", toAlpha}});
}

void QuickAnimateUtils::animateMotion(DisplayObject* target, double duration, double offsetX, double offsetY,
                                      double toAlpha, double delay) {
    // End values are fixed at the call, not when the delay runs out: a target at y 200 with offset
    // -30 heads for 170 even if it is moved meanwhile.
    startLastTween(
        target, duration, delay,
        {{"x", target->x() + offsetX}, {"y", target->y() + offsetY}, {"alpha", orElse(toAlpha, target->alpha())}});
}

} // namespace cadenzo
