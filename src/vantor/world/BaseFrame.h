#pragma once

#include "vantor/world/RootClip.h"

namespace vantor {

/// One step of the start-up chain. When it ends it clears the root clip and creates what follows it.
/// Its alignment operations place a movie on the screen, in the screen's pixels; a size that they are given is the
/// unscaled one.
class BaseFrame : public Object {
public:
    /// As the next frame: the root clip advances by one.
    static constexpr int FOLLOWING_FRAME = -1;
    /// As the next frame: the step only lies over the app, and is ended by whoever holds it.
    static constexpr int OVERLAY_ONLY = 2147483647;

    explicit BaseFrame(RootClip* rootClip, int nextFrameNo = FOLLOWING_FRAME)
        : _rootClip(rootClip), _nextFrameNo(nextFrameNo) {}

    static void alignLeft(DisplayObject* object, double width = NaN, double offsetX = NaN);
    static void alignRight(DisplayObject* object, double width = NaN, double offsetX = NaN);
    static void alignCenter(DisplayObject* object, double width = NaN, double offsetX = NaN);
    static void alignTop(DisplayObject* object, double height = NaN, double offsetY = NaN);
    static void alignBottom(DisplayObject* object, double height = NaN, double offsetY = NaN);
    static void alignMiddle(DisplayObject* object, double height = NaN, double offsetY = NaN);
    /// Scales the object evenly to fit the minimum box, up or down, and then to fit the maximum box if it exceeds it.
    static void fitScreen(DisplayObject* object, double width = NaN, double height = NaN, double minWidth = NaN,
                          double minHeight = NaN, double maxWidth = NaN, double maxHeight = NaN);

protected:
    virtual void nextFrameHandler();
    /// Creates the next step, or the world.
    virtual Ref<Object> loadMain();

    bool isOverlayOnly() const { return _nextFrameNo == OVERLAY_ONLY; }
    static double sWidth();
    static double sHeight();
    /// Puts the far edge of a span of that displayed size at the screen's far edge.
    static void alignHorizontal(DisplayObject* object, double width = NaN, double offsetX = NaN);
    static void alignVertical(DisplayObject* object, double height = NaN, double offsetY = NaN);

    Weak<RootClip> _rootClip;

private:
    int _nextFrameNo;
    Ref<Object> _main;
};

} // namespace vantor
