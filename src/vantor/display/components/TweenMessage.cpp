/*
 * Plays display objects as a sequence of tweens and takes them off the display again. The
 * constructor turns its input into display objects, and show hands these to showCustom, which adds
 * them as children, starts the batch and then attaches removal to the resulting tweens. The
 * completion callback doesn't hang on the tweens: it is a separate delayed call whose time is
 * added up beforehand.
 */
#include "vantor/display/components/TweenMessage.h"

#include "platform/display/Engine.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace vantor {

TweenMessage::TweenMessage(const std::vector<Ref<Object>>& messages) : disposeOnRemoved(messages.empty()) {
    for (Object* message : messages) {
        if (auto* object = as<DisplayObject>(message)) {
            _messages.emplace_back(object);
        } else if (auto* texture = as<Texture>(message)) {
            _messages.emplace_back(make<Image>(texture));
        } else {
            throw ArgumentError("Cannot identify count down object.");
        }
    }
}

// The stage is measured at the time of the call, so a later resize doesn't alter the result. The
// default tween infos are computed this way during construction, which means that the main stage
// must exist by then. A share of 0.5 on a stage 800 wide gives x 400.
TweenInfo TweenMessage::screenInfo(double widthShare, double heightShare, double alpha) {
    return {{{"x", mainStage()->stageWidth() * widthShare},
             {"y", mainStage()->stageHeight() * heightShare},
             {"alpha", alpha}}};
}

void TweenMessage::alignChildrenPivots(HAlign hAlign, VAlign vAlign) {
    for (DisplayObject* message : _messages) {
        message->alignPivot(hAlign, vAlign);
    }
}

Tweens TweenMessage::show(double duration, double delayRemove, std::function<void()> onCompleteFunc,
                          double delayComplete, bool reverse) {
    return showCustom(_messages, duration, delayRemove, std::move(onCompleteFunc), delayComplete, reverse);
}

Tweens TweenMessage::showCustom(TweenTargets displayObjects, double duration, double delayRemove,
                                std::function<void()> onCompleteFunc, double delayComplete, bool reverse) {
    // The list is a by-value parameter, so reversing it leaves the order of _messages alone for
    // the next showing.
    if (reverse) {
        std::ranges::reverse(displayObjects);
    }
    for (DisplayObject* message : displayObjects) {
        addChild(message);
    }
    Tweens tweens;
    TweenUtils::batchFromTo(displayObjects, TweenUtils::SEQUENCE, duration, fromTweenInfo, toTweenInfo, 0, nullptr,
                            &tweens);
    // This has to follow the batch call, which fills in the tweens that removal is attached to.
    removeMessages(displayObjects, tweens, delayRemove);
    if (onCompleteFunc) {
        // Three messages of 1 second, a removal delay of 0.5 and a completion delay of 1 give 4.5
        // seconds. A NaN removal delay adds nothing.
        const double total = displayObjects.size() * duration + orElse(delayRemove, 0) + delayComplete;
        mainJuggler()->delayCall(this, total, std::move(onCompleteFunc));
    }
    return tweens;
}

void TweenMessage::removeMessages(const TweenTargets& displayObjects, const Tweens& tweens, double delayRemove,
                                  const std::optional<TweenProgressVars>& handlers) {
    // NaN returns before anything is attached, so handlers passed along with it aren't used
    // either.
    if (std::isnan(delayRemove)) {
        return;
    }
    const TweenProgressVars removal{
        .onComplete = tied(this, [this, delayRemove](DisplayObject* message) { removeMessage(message, delayRemove); })};
    TweenUtils::forEachTweenProgress(displayObjects, tweens, handlers.value_or(removal));
}

void TweenMessage::removeMessage(DisplayObject* message, double delay) {
    // The flag is captured here, so changing disposeOnRemoved during the delay has no effect on a
    // removal already scheduled.
    const auto remove = [message, dispose = disposeOnRemoved] { message->removeFromParent(dispose); };
    if (delay == 0) {
        remove();
    } else {
        mainJuggler()->delayCall(message, delay, remove);
    }
}

void TweenMessage::dispose() {
    Control::dispose();
    // Messages that were never shown or have already left are not children at this point, so they
    // are disposed through the list. Objects passed straight to showCustom are not in it.
    for (DisplayObject* message : _messages) {
        message->dispose();
    }
}

} // namespace vantor
