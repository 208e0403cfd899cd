/*
 * Connects a screen's buttons, keys and pop-ups to the navigator and the stage. A binding stores
 * an action under an event name in the navigator item; later the button or key makes the screen
 * dispatch that event together with the data bound to it. Key listeners are attached only while
 * the screen is on the stage. Shared data lives in one map used by every screen, while pop-ups are
 * remembered per screen through weak references.
 */
#include "vantor/display/screens/BaseScreen.h"

#include "platform/display/Engine.h"

namespace vantor {

namespace {

Value::Map& sharedData() {
    static Value::Map data;
    return data;
}

Value entryOf(const Value::Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

std::string keyEventName(std::uint32_t keyCode, bool isPressed) {
    // The same text serves as the key when binding and when dispatching, so both must build it
    // here. Key 13 going down gives "Pressed 13", and going up "Released 13".
    return fmt::format("{} {}", isPressed ? "Pressed" : "Released", keyCode);
}

} // namespace

BaseScreen::BaseScreen(std::string name, ITransitionListener* listener)
    : _screenName(std::move(name)), _listener(listener), _navigatorItem(make<ScreenNavigatorItem>(this)) {}

std::string BaseScreen::transitionName(const IBaseScreen& fromScreen, const IBaseScreen& toScreen) {
    return "from " + fromScreen.screenName() + " to " + toScreen.screenName();
}

Value BaseScreen::getSharedData(const std::string& key) const {
    return entryOf(sharedData(), key);
}

void BaseScreen::setSharedData(const std::string& key, Value value) {
    sharedData()[key] = std::move(value);
}

void BaseScreen::editProperty(const std::string& key, Value value) {
    _navigatorItem->properties[key] = std::move(value);
}

bool BaseScreen::bind(const std::string& eventName, ScreenNavigatorItem::Action value) {
    // `emplace` keeps the action that is already there. The result tells callers to skip their own
    // part too, so a duplicate adds no second listener and does not overwrite the key's data.
    const bool isNew = _navigatorItem->events.emplace(eventName, std::move(value)).second;
    if (!isNew) {
        trace("[Alert] Event Name ' {} 'already exist.", eventName);
    }
    return isNew;
}

void BaseScreen::transitScreenWhen(EventDispatcher* button, IBaseScreen* toScreen, Value data) {
    // The event is named after the two screens, so each pair of screens can be bound once.
    callFuncWhen(button, Event::TRIGGERED, transitionName(*this, *toScreen), toScreen->screenName(), std::move(data));
}

void BaseScreen::callFuncWhen(EventDispatcher* dispatcher, std::string_view eventType, const std::string& eventName,
                              ScreenNavigatorItem::Action value, Value data) {
    if (bind(eventName, std::move(value))) {
        dispatcher->addEventListener(eventType, this,
                                     [this, eventName, data] { dispatchEventWith(eventName, false, data); });
    }
}

void BaseScreen::transitScreenWhenKeyboard(std::uint32_t keyCode, bool isPressed, IBaseScreen* toScreen, Value data) {
    callFuncWhenKeyboard(keyCode, isPressed, toScreen->screenName(), std::move(data));
}

void BaseScreen::callFuncWhenKeyboard(std::uint32_t keyCode, bool isPressed, ScreenNavigatorItem::Action value,
                                      Value data) {
    const std::string eventName = keyEventName(keyCode, isPressed);
    if (bind(eventName, std::move(value))) {
        _keyEventsData[eventName] = std::move(data);
    }
}

void BaseScreen::onKey(KeyboardEvent& event) {
    const std::string eventName = keyEventName(event.keyCode, event.type == KeyboardEvent::KEY_DOWN);
    // Keys without a binding are dispatched as well, with an empty value and no action registered
    // for them here.
    dispatchEventWith(eventName, false, entryOf(_keyEventsData, eventName));
}

void BaseScreen::screenAddedToStageHandler() {
    if (listener()) {
        listener()->onAddedToStage();
    }
    // Checked only on entering the stage. The first key binding of a screen already shown
    // therefore takes effect at its next showing.
    if (hasKeyboardEvent()) {
        mainStage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &BaseScreen::onKey);
        mainStage()->addEventListener(KeyboardEvent::KEY_UP, this, &BaseScreen::onKey);
    }
    Screen::screenAddedToStageHandler();
}

void BaseScreen::screenRemovedFromStageHandler() {
    // Leaving runs in the reverse order of entering: base class, keys, then the listener.
    Screen::screenRemovedFromStageHandler();
    mainStage()->removeEventListener(KeyboardEvent::KEY_DOWN, this, &BaseScreen::onKey);
    mainStage()->removeEventListener(KeyboardEvent::KEY_UP, this, &BaseScreen::onKey);
    if (listener()) {
        listener()->onRemovedFromStage();
    }
}

bool BaseScreen::startShowAnimation() {
    // Touches come back even if no animation starts, or a screen without one would stay blocked
    // after an earlier hide.
    setTouchable(true);
    if (!isCreated() || !canStartShowing()) {
        return false;
    }
    _showAnimationFunc(this);
    return true;
}

double BaseScreen::startHideAnimation() {
    setTouchable(false);
    return startHiding(this);
}

void BaseScreen::addPopUp(DisplayObject* popUp, bool isModal, bool isCentered,
                          const DisplayObjectFactory& overlayFactory) {
    // Flashes take themselves off, and would otherwise pile up here.
    std::erase_if(_popUpList, [](DisplayObject* earlier) { return !earlier; });
    PopUpManager::addPopUp(popUp, isModal, isCentered, overlayFactory);
    _popUpList.emplace_back(popUp);
}

void BaseScreen::removePopUp(DisplayObject* popUp, bool dispose) {
    // A pop-up that this screen never listed is still passed on to the manager.
    std::erase(_popUpList, popUp);
    PopUpManager::removePopUp(popUp, dispose);
}

void BaseScreen::removeAllPopUps(bool dispose) {
    // The list is emptied first, so that a handler run by a removal can add or remove pop-ups
    // without disturbing this loop. Entries are read one at a time, so a pop-up that an earlier
    // removal destroyed comes out null.
    for (DisplayObject* popUp : std::exchange(_popUpList, {})) {
        if (popUp) {
            PopUpManager::removePopUp(popUp, dispose);
        }
    }
}

} // namespace vantor
