/*
 * Layers the stages into one draw list, for the window or for a bitmap. `paint` fills the ground,
 * then draws the engine's stage and overlay in their own space, and the native stage last.
 * `capture` reuses `paint`, while `captureStage` leaves the shared painter alone.
 */
#include "platform/display/Display.h"

#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "platform/display/Engine.h"
#include "platform/display/Graphics.h"

namespace platform {
namespace {

void fillWithStageColor(Painter& painter, const Stage& stage) {
    const CornerColor fill{stage.color};
    painter.fillRectangle({0, 0, stage.stageWidth(), stage.stageHeight()}, {fill, fill, fill, fill});
}

Rectangle pixelArea(const Stage& stage, double scale) {
    // Rounded because a bitmap has whole pixels: 375 units at a scale of 0.5 become 188.
    return {0, 0, std::round(stage.stageWidth() * scale), std::round(stage.stageHeight() * scale)};
}

Bitmap toBitmap(const DrawList& list, const Rectangle& area) {
    return Graphics::current().renderToBitmap(list, toInt32(area.width), toInt32(area.height));
}

} // namespace

Display& Display::current() {
    // Never deleted, so it remains usable while other statics are destroyed.
    static auto* display = new Display();
    return *display;
}

Display::Display() : _nativeStage(make<Stage>(Device::current().screen.width, Device::current().screen.height)) {}

const DrawList& Display::paint(const Rectangle& target) {
    // Each axis has its own scale, so a target with rounded sides is still filled exactly.
    const Matrix screenToTarget{.a = target.width / _nativeStage->stageWidth(),
                                .d = target.height / _nativeStage->stageHeight(),
                                .tx = target.x,
                                .ty = target.y};
    _painter.begin(screenToTarget, target);
    fillWithStageColor(_painter, *_nativeStage);
    if (const Engine* engine = Engine::current()) {
        _painter.setSpace(engine->stageToScreen().then(screenToTarget), screenToTarget.apply(engine->viewPort));
        _painter.draw(*engine->stage());
        _painter.draw(*engine->nativeOverlay());
        // The native stage is laid out in screen pixels, so the engine's space has to be left
        // before it is drawn.
        _painter.setSpace(screenToTarget, target);
    }
    _painter.draw(*_nativeStage);
    return _painter.drawList();
}

Bitmap Display::capture(double scale) {
    const Rectangle area = pixelArea(*_nativeStage, scale);
    // Builds a frame in the shared painter, so `drawCount` then tells of this capture.
    return toBitmap(paint(area), area);
}

Bitmap Display::captureStage(double scale) {
    Stage& stage = *mainStage();
    const Rectangle area = pixelArea(stage, scale);
    // A painter of its own keeps the last frame and its `drawCount` intact.
    Painter painter;
    painter.begin({.a = scale, .d = scale}, area);
    fillWithStageColor(painter, stage);
    painter.draw(stage);
    return toBitmap(painter.drawList(), area);
}

} // namespace platform
