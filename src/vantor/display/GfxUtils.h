#pragma once

#include "platform/display/Quad.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweener.h"
#include "vantor/Prelude.h"

namespace vantor {

class IBaseScreen;
class TweenDummy;

/// Short visual effects. They run on the tweening library's clocks, and so on game time during a play.
class GfxUtils {
public:
    /// Lays the object over the screen, where it lets touches through, fades and takes itself off.
    static void flashScreenWith(IBaseScreen* screen, DisplayObject* object, double duration = 0.3,
                                double fromAlpha = 0.7, double toAlpha = 0);
    /// As large as the stage, times `scale`.
    static Ref<Quad> createFlashQuad(std::uint32_t color = 0xFFFFFF, double scale = 1);
    /// The flash keeps `fromColor` to its end.
    static void flashScreen(IBaseScreen* screen, std::uint32_t fromColor = 0xFF0000, std::uint32_t toColor = 0xFF0000,
                            double duration = 0.3, double fromAlpha = 0.7, double toAlpha = 0);

    /// Appends `repeat` blinks of `duration` each to the timeline (or to a new one), and then restores the alpha. A
    /// reversed blink fades out and in again; a plain one fades from the present alpha and jumps back.
    static Ref<Timeline> flashImage(Timeline* timeline, DisplayObject* object, int repeat, bool isReversed = true,
                                    double duration = 1, double fromAlpha = 0.99, double toAlpha = 0.25);
    static Ref<Tweener> flashImageWithSingleTween(DisplayObject* object, int repeat, bool isReversed = true,
                                                  double duration = 1, double fromAlpha = 0.99, double toAlpha = 0.25);
    /// Jolts the object's pivot `repeat` times, and leaves it at (0, 0).
    static void shakeDisplayObject(Timeline* timeline, DisplayObject* object, int repeat, double maxHorizontalForce = 0,
                                   double maxVerticalForce = 0);
    /// Channel by channel. The caller keeps the dummy alive.
    static Ref<Tweener> tweenColor(TweenDummy* dummy, double duration, std::uint32_t toColor = 0xFFFFFF,
                                   TweenerOptions vars = {});

    /// Each channel runs from the lower colour's value up (or down) to just short of the upper colour's.
    static std::uint32_t getRandomColor(std::uint32_t lowerColor = 0, std::uint32_t upperColor = 0xFFFFFF);
    static std::uint32_t getRandomMonoColor(std::uint32_t lowerGrey = 0, std::uint32_t upperGrey = 255);
};

} // namespace vantor
