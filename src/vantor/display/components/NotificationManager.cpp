/*
 * Toasts wait in a queue whose front entry stays there for as long as it is on the screen. push()
 * starts a toast only when the queue was empty. From then on the end of each toast's slide-out
 * calls onShowComplete(), which drops the front entry and starts the next. The places to slide
 * from and to are worked out once, in the constructor, and shared by every toast.
 */
#include "vantor/display/components/NotificationManager.h"

#include "platform/display/Engine.h"
#include "vantor/display/animation/TweenUtils.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace vantor {

namespace {

Ref<NotificationManager> currentManager;

/// A toast at the border of the stage, inset by `resize`. An axis without a flag is left as the toast has it.
TweenInfo stateAt(Size size, std::uint32_t border, const Resize& resize) {
    const Rectangle box =
        GUIDesigner::createScreenGUI()->align({}, Rectangle{NaN, NaN, size.width, size.height}, border, 0, resize);
    TweenVars vars{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
    // A coordinate or size that is NaN is taken out, so the tween has no target for it and the
    // toast keeps its own.
    std::erase_if(vars, [](const auto& entry) { return std::isnan(entry.second.toNumber()); });
    return {std::move(vars)};
}

} // namespace

Notification::Notification(std::string message, DisplayObject* icon, bool touchable) {
    setLabel(std::move(message));
    setDefaultIcon(icon);
    Button::setTouchable(touchable);
}

NotificationManager* NotificationManager::CurrentManager() {
    return currentManager;
}

void NotificationManager::notify(INotification* notification) {
    if (currentManager) {
        currentManager->push(notification);
    } else {
        trace("[WARNING] Notification Manager not declare.");
    }
}

// The start inset is the negated size, so a toast 80 high at the top border starts 80 above it,
// just out of sight, and then comes in to the margin.
NotificationManager::NotificationManager(double width, double height, double tweenDuration, double showDuration,
                                         std::uint32_t border, double margin)
    : _tweenDuration(tweenDuration), _showDuration(showDuration),
      _from(stateAt({width, height}, border, {-width, -height, -width, -height})),
      _to(stateAt({width, height}, border, {margin, margin, margin, margin})) {
    if (currentManager) {
        throw Error();
    }
    currentManager = this;
}

void NotificationManager::push(INotification* notification) {
    _notifications.emplace_back(notification);
    // A larger queue means that a toast is already running, and its completion will reach this
    // one.
    if (_notifications.size() == 1) {
        show(notification);
    }
}

void NotificationManager::show(INotification* notification) {
    try {
        Control* toast = notification->asControl();
        mainStage()->addChild(toast);
        const auto slideIn = TweenUtils::fromTo(toast, _tweenDuration, _from, _to);
        // The rest is a tween to the place where the toast already is, so it only lets time pass.
        // Only the first tween goes to the juggler, as the others follow through nextTween.
        const auto rest = slideIn->nextTween = TweenUtils::to(toast, _showDuration, _to);
        const auto slideOut = rest->nextTween = TweenUtils::to(toast, _tweenDuration, _from);
        slideOut->onComplete = tied(this, [this, notification] { onShowComplete(notification); });
        mainJuggler()->add(slideIn);
    } catch (const Error&) {
        trace("[WARNING] Fail to show notification.");
        // A toast that fails is completed at once, or it would stay at the front and hold up all
        // behind it.
        onShowComplete(notification);
    }
}

void NotificationManager::onShowComplete(INotification* notification) {
    // A toast from showImmediately() is normally not at the front. It must neither remove the
    // queued one nor start the next while that is still showing.
    const bool wasQueued = !_notifications.empty() && _notifications.front() == notification;
    if (wasQueued) {
        _notifications.pop_front();
    }
    try {
        notification->asControl()->removeFromParent(true);
    } catch (const Error&) {
        trace("[WARNING] Fail to remove notification.");
    }
    if (wasQueued && !_notifications.empty()) {
        show(_notifications.front());
    }
}

} // namespace vantor
