#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/Quad.h"
#include "vantor/constants/Border.h"

namespace vantor {
class IBaseScreen;
}

namespace cadenzo {

/// One-shot effects on the main animation clock. Each animation removes and disposes its target when it ends.
struct QuickAnimateUtils {
    /// These two add their shape, which takes no touches, to `container` or else to the stage.
    static Ref<Quad> createRect(double width = 32, double height = 32, double alpha = 1, uint32_t color = 0xFFFFFF,
                                DisplayObjectContainer* container = nullptr);
    /// A polygon around its position.
    static Ref<Polygon> createSpot(double radius, int numEdges = 15, double alpha = 1, uint32_t color = 0xFFFFFF,
                                   DisplayObjectContainer* container = nullptr);

    /// Fades `target`, or else a white rectangle, over the whole of `screen`, or else of the active screen.
    static void flashScreen(DisplayObject* target = nullptr, double duration = 0.3, double fromAlpha = 0.7,
                            double toAlpha = 0, IBaseScreen* screen = nullptr);

    /// Moves the target's origin onto an edge, a corner or the middle of `reference`, and returns the target.
    static DisplayObject* align(DisplayObject* target, const DisplayObject* reference,
                                uint32_t border = Border::MIDDLE_CENTER);

    /// Swings the target out to the left and over to a point, where it bursts `delay` after the start.
    static void animateFocus(DisplayObject* target, double x, double y, double scaleX = 20, double scaleY = 20,
                             double toAlpha = 0, double delay = 0.7);
    /// Grows and fades the target.
    static void animateGlow(DisplayObject* target, double duration, double scaleX = 20, double scaleY = 20,
                            double toAlpha = 0, double delay = 0);
    /// Drifts the target by the offsets. Without `toAlpha` it keeps its alpha.
    static void animateMotion(DisplayObject* target, double duration, double offsetX = 0, double offsetY = -30,
                              double toAlpha = NaN, double delay = 0);
};

} // namespace cadenzo
