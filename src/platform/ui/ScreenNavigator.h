#pragma once

#include "platform/ui/Control.h"

#include <variant>

namespace platform {

class ScreenNavigator;

/// A page that a screen navigator shows and gives its own size.
class Screen : public Control {
public:
    /// Both are set while a navigator shows it.
    const std::string& screenID() const { return _screenID; }
    ScreenNavigator* owner() const;

protected:
    void onCreated() override;
    /// The screen has entered or left the stage. An override calls the base's.
    virtual void screenAddedToStageHandler() {}
    virtual void screenRemovedFromStageHandler() {}

private:
    friend class ScreenNavigator;

    std::string _screenID;
    Weak<ScreenNavigator> _owner;
};

/// What a navigator knows of one screen. Both maps are read each time the screen is shown.
class ScreenNavigatorItem : public virtual Object {
public:
    /// The name of a screen to show, or a function to call.
    using Action = std::variant<std::string, std::function<void(Event&)>>;

    explicit ScreenNavigatorItem(Screen* screen) : _screen(screen) {}

    Screen* screen() const { return _screen; }

    /// What the screen's events lead to, by their type.
    std::map<std::string, Action> events;
    /// Written onto the screen by name.
    std::map<std::string, Value> properties;

private:
    /// Weak, so that a screen may keep its own item; the navigator owns the screen.
    Weak<Screen> _screen;
};

/// Shows one of its screens at a time, as large as the stage. A screen that is hidden is kept, not disposed.
/// Screens get the four transition events of `ControlEvent`, and the navigator dispatches "change".
class ScreenNavigator : public Control {
public:
    /// Animates a switch and then calls `complete`. There is no old screen at the first switch.
    using Transition =
        std::function<void(DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete)>;

    /// The new screen moves down from above the stage, and hides as much of the old one as it covers.
    static Transition coverDownTransition(double duration = 0.5);

    void addScreen(const std::string& id, ScreenNavigatorItem* item);
    bool hasScreen(const std::string& id) const { return _screens.contains(id); }
    /// An id that was never added is an error.
    Screen* getScreen(const std::string& id) const;

    /// Showing the active screen does nothing. A switch asked for during a transition follows it.
    virtual Screen* showScreen(const std::string& id, Transition transition = {});
    Screen* activeScreen() const { return _activeScreen; }
    const std::string& activeScreenID() const { return _activeScreenID; }
    bool isTransitionActive() const { return _isTransitionActive; }

    /// A screen on its way out takes no touches.
    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;
    void dispose() override;

protected:
    Size measure() override;
    void layout() override;

    /// With `cancelTransition` the old screen stays and the new one goes.
    virtual void transitionComplete(bool cancelTransition = false);

private:
    struct Entry {
        Ref<Screen> screen;
        Ref<ScreenNavigatorItem> item;
    };

    void activate(const std::string& id);
    void stopListening();

    std::map<std::string, Entry> _screens;
    Ref<Screen> _activeScreen;
    std::string _activeScreenID;
    Ref<Screen> _previousScreen;
    bool _isTransitionActive = false;
    std::optional<std::pair<std::string, Transition>> _nextSwitch;
};

} // namespace platform
