#pragma once

#include "platform/ui/Control.h"
#include "vantor/display/animation/TweenUtils.h"

namespace vantor {

/// Shows pictures one after another, each flying from one place on the screen to another: a count-down.
class TweenMessage : public Control {
public:
    /// Places at the edges and in the centre of the stage: the first five transparent, the others opaque.
    static TweenInfo fromLeftScreenInfo() { return screenInfo(0, 0.5, 0); }
    static TweenInfo fromRightScreenInfo() { return screenInfo(1, 0.5, 0); }
    static TweenInfo fromTopScreenInfo() { return screenInfo(0.5, 0, 0); }
    static TweenInfo fromBottomScreenInfo() { return screenInfo(0.5, 1, 0); }
    static TweenInfo fromCenterScreenInfo() { return screenInfo(0.5, 0.5, 0); }
    static TweenInfo toLeftScreenInfo() { return screenInfo(0, 0.5, 1); }
    static TweenInfo toRightScreenInfo() { return screenInfo(1, 0.5, 1); }
    static TweenInfo toTopScreenInfo() { return screenInfo(0.5, 0, 1); }
    static TweenInfo toBottomScreenInfo() { return screenInfo(0.5, 1, 1); }
    static TweenInfo toCenterScreenInfo() { return screenInfo(0.5, 0.5, 1); }

    /// Each message is a display object or a texture.
    explicit TweenMessage(const std::vector<Ref<Object>>& messages = {});

    /// The number of messages, which is the length of a count-down in seconds.
    std::size_t duration() const { return _messages.size(); }
    void alignChildrenPivots(HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center);

    /// Each message flies for `duration` seconds and leaves `delayRemove` later (never, for NaN). `onCompleteFunc`
    /// runs `delayComplete` after the last has left, unless this control is gone by then.
    Tweens show(double duration, double delayRemove = 0, std::function<void()> onCompleteFunc = {},
                double delayComplete = 0, bool reverse = false);
    Tweens showCustom(TweenTargets displayObjects, double duration, double delayRemove = 0,
                      std::function<void()> onCompleteFunc = {}, double delayComplete = 0, bool reverse = false);
    /// Has each message leave after its tween; `handlers`, if given, run instead.
    void removeMessages(const TweenTargets& displayObjects, const Tweens& tweens, double delayRemove = 0,
                        const std::optional<TweenProgressVars>& handlers = {});

    void dispose() override;

    /// On for a control without messages of its own, which are kept for the next showing.
    bool disposeOnRemoved;
    TweenInfo fromTweenInfo = fromTopScreenInfo();
    TweenInfo toTweenInfo = toCenterScreenInfo();

private:
    static TweenInfo screenInfo(double widthShare, double heightShare, double alpha);
    void removeMessage(DisplayObject* message, double delay);

    TweenTargets _messages;
};

} // namespace vantor
