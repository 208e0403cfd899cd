#pragma once

#include "vantor/display/components/RefreshLists.h"
#include "vantor/display/screens/IBaseScreen.h"

namespace vantor {

/// The base of every screen. It takes no touches from the start of its hide animation to that of its show animation.
class BaseScreen : public Screen, public DisplayAnimation, public RefreshLists, public virtual IBaseScreen {
public:
    explicit BaseScreen(std::string name, ITransitionListener* listener = nullptr);

    /// The name of the event that leads from one screen to another.
    static std::string transitionName(const IBaseScreen& fromScreen, const IBaseScreen& toScreen);

    Screen* asScreen() override { return this; }
    const std::string& screenName() const override { return _screenName; }
    ScreenNavigatorItem* navigatorItem() const override { return _navigatorItem; }
    Value getSharedData(const std::string& key) const override;
    void setSharedData(const std::string& key, Value value) override;

    void transitScreenWhen(EventDispatcher* button, IBaseScreen* toScreen, Value data = {}) override;
    void callFuncWhen(EventDispatcher* dispatcher, std::string_view eventType, const std::string& eventName,
                      ScreenNavigatorItem::Action value, Value data = {}) override;
    /// The same for a key going down or up while the screen is on the stage.
    void transitScreenWhenKeyboard(std::uint32_t keyCode, bool isPressed, IBaseScreen* toScreen, Value data = {});
    void callFuncWhenKeyboard(std::uint32_t keyCode, bool isPressed, ScreenNavigatorItem::Action value,
                              Value data = {});
    void editProperty(const std::string& key, Value value) override;

    bool startShowAnimation() override;
    double startHideAnimation() override;

    void addPopUp(DisplayObject* popUp, bool isModal = true, bool isCentered = true,
                  const DisplayObjectFactory& overlayFactory = {}) override;
    void removePopUp(DisplayObject* popUp, bool dispose = false) override;
    void removeAllPopUps(bool dispose = false) override;

protected:
    void screenAddedToStageHandler() override;
    void screenRemovedFromStageHandler() override;

    virtual ITransitionListener* listener() const { return _listener; }
    bool hasKeyboardEvent() const { return !_keyEventsData.empty(); }

private:
    bool bind(const std::string& eventName, ScreenNavigatorItem::Action value);
    void onKey(KeyboardEvent& event);

    std::string _screenName;
    Weak<ITransitionListener> _listener;
    Ref<ScreenNavigatorItem> _navigatorItem;
    std::vector<Weak<DisplayObject>> _popUpList;
    Value::Map _keyEventsData;
};

} // namespace vantor
