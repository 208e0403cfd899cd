#pragma once

#include "platform/ui/Button.h"
#include "vantor/display/animation/TweenInfo.h"

#include <deque>

namespace vantor {

/// A control that can be shown as a toast.
class INotification : public virtual Object {
public:
    virtual Control* asControl() = 0;
};

/// The standard toast: a message, shown as it is given, and an optional icon.
class Notification : public Button, public INotification {
public:
    static inline StyleProvider globalStyleProvider;

    explicit Notification(std::string message, DisplayObject* icon = nullptr, bool touchable = false);

    Control* asControl() override { return this; }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
};

/// Slides toasts in from an edge or corner of the screen and out again, one after another, above everything else.
class NotificationManager : public virtual Object {
public:
    /// Null until one is made.
    static NotificationManager* CurrentManager();
    /// Queues the toast with the current manager; without one it is dropped with a warning.
    static void notify(INotification* notification);

    /// Becomes the current manager for good; a second one throws. Toasts rest `margin` inside the `Border`.
    NotificationManager(double width, double height, double tweenDuration, double showDuration, std::uint32_t border,
                        double margin);

    void push(INotification* notification);
    /// Outside the queue, on top of whatever is showing.
    void showImmediately(INotification* notification) { show(notification); }

protected:
    virtual void show(INotification* notification);
    virtual void onShowComplete(INotification* notification);

private:
    double _tweenDuration;
    double _showDuration;
    TweenInfo _from;
    TweenInfo _to;
    /// The first is the one on the screen.
    std::deque<Ref<INotification>> _notifications;
};

} // namespace vantor
