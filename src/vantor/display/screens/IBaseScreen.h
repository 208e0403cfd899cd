#pragma once

#include "platform/ui/PopUpManager.h"
#include "platform/ui/ScreenNavigator.h"
#include "vantor/display/templates/DisplayAnimation.h"

namespace vantor {

/// Told when a screen enters and leaves the stage.
class ITransitionListener : public virtual Object {
public:
    virtual void onAddedToStage() = 0;
    virtual void onRemovedFromStage() = 0;
};

/// A full-screen page, as the world and its navigator see it.
class IBaseScreen : public virtual IDisplayAnimation {
public:
    virtual Screen* asScreen() = 0;
    virtual const std::string& screenName() const = 0;
    /// What is registered with the navigator. Bindings and properties count from the screen's next showing.
    virtual ScreenNavigatorItem* navigatorItem() const = 0;
    /// One store for all screens.
    virtual Value getSharedData(const std::string& key) const = 0;
    virtual void setSharedData(const std::string& key, Value value) = 0;

    /// A press of the button leads to the other screen.
    virtual void transitScreenWhen(EventDispatcher* button, IBaseScreen* toScreen, Value data = {}) = 0;
    /// Passes the dispatcher's event on as this screen's `eventName`, which has the navigator show the screen named by
    /// `value` or call it. Only the first binding of a name counts.
    virtual void callFuncWhen(EventDispatcher* dispatcher, std::string_view eventType, const std::string& eventName,
                              ScreenNavigatorItem::Action value, Value data = {}) = 0;
    /// The navigator writes it onto the screen at each showing.
    virtual void editProperty(const std::string& key, Value value) = 0;

    /// Pop-ups that the screen remembers, so that it can take them all away.
    virtual void addPopUp(DisplayObject* popUp, bool isModal = true, bool isCentered = true,
                          const DisplayObjectFactory& overlayFactory = {}) = 0;
    virtual void removePopUp(DisplayObject* popUp, bool dispose = false) = 0;
    virtual void removeAllPopUps(bool dispose = false) = 0;
};

} // namespace vantor
