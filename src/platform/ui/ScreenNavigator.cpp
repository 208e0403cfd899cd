/*
 * Switches between registered screens, one switch at a time. showScreen() makes the new screen
 * active, adds it beside the old one and hands both to the transition, whose callback ends in
 * transitionComplete(), where the old screen is removed. A request made meanwhile waits in
 * _nextSwitch and starts at that end. Calls that may run foreign listeners go through guarded(),
 * so that the state after them is still brought up to date.
 */
#include "platform/ui/ScreenNavigator.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/NamedProperties.h"

namespace platform {

ScreenNavigator* Screen::owner() const {
    return _owner;
}

void Screen::onCreated() {
    Control::onCreated();
    addEventListener(Event::ADDED_TO_STAGE, this, &Screen::screenAddedToStageHandler);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Screen::screenRemovedFromStageHandler);
}

ScreenNavigator::Transition ScreenNavigator::coverDownTransition(double duration) {
    return [duration](DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete) {
        const Size size{newScreen->width(), newScreen->height()};
        // Null on the first showing, when there is no old screen, so each use below is checked.
        // Being weak, it also allows for a screen that goes away during the tween.
        const Weak<Sprite> covered = as<Sprite>(oldScreen);
        newScreen->setY(-size.height);
        const Ref<Tween> tween = make<Tween>(newScreen, duration, easing::cubicOut);
        tween->animate("y", 0);
        // Screens are transparent, so what is covered has to be cut away.
        tween->onUpdate = [covered, newScreen, size] {
            if (covered) {
                // Leaves the old screen only the strip that the new one has not reached: at a
                // height of 600 and y at -150, it starts at 450 and is 150 high.
                covered->setClipRect(Rectangle{0, newScreen->y() + size.height, size.width, -newScreen->y()});
            }
        };
        tween->onComplete = [covered, complete = std::move(complete)] {
            if (covered) {
                // The same screen may be shown again later and must not stay clipped.
                covered->setClipRect(std::nullopt);
            }
            complete();
        };
        mainJuggler()->add(tween);
    };
}

void ScreenNavigator::addScreen(const std::string& id, ScreenNavigatorItem* item) {
    // The item is asked for its screen here, and that one instance serves every later showing. A
    // name already taken keeps its entry.
    if (!_screens.try_emplace(id, Entry{item->screen(), item}).second) {
        throw ArgumentError("There already is a screen named " + id + ".");
    }
}

Screen* ScreenNavigator::getScreen(const std::string& id) const {
    if (!hasScreen(id)) {
        throw ArgumentError("There is no screen named " + id + ".");
    }
    return _screens.at(id).screen;
}

Screen* ScreenNavigator::showScreen(const std::string& id, Transition transition) {
    Screen* screen = getScreen(id);
    // Only the latest request is kept, and it replaces one that is waiting. The screen returned is
    // then not active yet.
    if (_isTransitionActive) {
        _nextSwitch = {id, std::move(transition)};
        return screen;
    }
    if (screen == _activeScreen) {
        return screen;
    }
    _isTransitionActive = true;
    _previousScreen = _activeScreen;
    // Comes before addChild(), so the screen has its owner, size and properties when it hears that
    // it is on the stage.
    activate(id);
    // Whatever a screen's listeners throw, the switch has to reach its end, or there could never be another.
    guarded([&] { addChild(screen); });
    guarded([&] {
        dispatchEventWith(Event::CHANGE);
        if (_previousScreen) {
            _previousScreen->dispatchEventWith(ControlEvent::TRANSITION_OUT_START);
        }
        screen->dispatchEventWith(ControlEvent::TRANSITION_IN_START);
    });
    if (transition) {
        // The transition has to call its callback in the end. Until then the switch counts as
        // active and further requests only wait.
        transition(_previousScreen, screen, tied(this, [this] { transitionComplete(); }));
    } else {
        transitionComplete();
    }
    return screen;
}

void ScreenNavigator::activate(const std::string& id) {
    // Has to come first, while _activeScreen still names the screen whose events should no longer
    // count.
    stopListening();
    const auto& [screen, item] = _screens.at(id);
    _activeScreen = screen;
    _activeScreenID = screen->_screenID = id;
    screen->_owner = this;
    // Settles the navigator's own size, which the screen is given next.
    validate();
    screen->setPosition(0, 0);
    screen->setSize(actualWidth(), actualHeight());
    for (const auto& [name, value] : item->properties) {
        setNamedProperty(screen, name, value);
    }
    for (const auto& [type, action] : item->events) {
        // An action is either the name of the screen to show or a function that gets the event. It
        // is copied, so the listener does not depend on the item's map.
        screen->addEventListener(type, this, [this, action = action](Event& event) {
            if (const auto* target = std::get_if<std::string>(&action)) {
                showScreen(*target);
            } else {
                std::get<1>(action)(event);
            }
        });
    }
}

void ScreenNavigator::stopListening() {
    if (_activeScreen) {
        _activeScreen->removeEventListeners({}, this);
    }
}

void ScreenNavigator::transitionComplete(bool cancelTransition) {
    Ref<Screen> leaving = std::exchange(_previousScreen, nullptr);
    if (cancelTransition && leaving) {
        // Swaps the roles. If a switch from A to B is cancelled, B becomes the one leaving, and A
        // is made active again with its listeners and properties.
        const std::string staying = std::exchange(leaving, _activeScreen)->screenID();
        activate(staying);
    }
    if (leaving) {
        guarded([&] { leaving->dispatchEventWith(ControlEvent::TRANSITION_OUT_COMPLETE); });
        guarded([&] { removeChild(leaving); });
        // Cleared after the events, so that listeners can still ask the leaving screen for its
        // name and owner.
        leaving->_screenID.clear();
        leaving->_owner.reset();
    }
    guarded([&] { _activeScreen->dispatchEventWith(ControlEvent::TRANSITION_IN_COMPLETE); });
    // Reset only now, so a switch asked for by the listeners above waits in turn. It must be reset
    // before the call below, which would otherwise just store its request again.
    _isTransitionActive = false;
    if (auto next = std::exchange(_nextSwitch, std::nullopt)) {
        ScreenNavigator::showScreen(next->first, std::move(next->second));
    }
}

Size ScreenNavigator::measure() {
    return stageSize();
}

void ScreenNavigator::layout() {
    if (_activeScreen) {
        _activeScreen->setSize(actualWidth(), actualHeight());
    }
}

DisplayObject* ScreenNavigator::hitTest(Point localPoint, bool forTouch) {
    DisplayObject* hit = Control::hitTest(localPoint, forTouch);
    // Touches on the leaving screen hit nothing, so its buttons cannot start anything during a
    // transition. Other hit tests still find it.
    return forTouch && hit && _previousScreen && _previousScreen->contains(hit) ? nullptr : hit;
}

void ScreenNavigator::dispose() {
    // Screens not on show are no children of the navigator, so they are disposed of from the
    // register.
    for (const auto& [id, entry] : _screens) {
        entry.screen->dispose();
    }
    Control::dispose();
}

} // namespace platform
