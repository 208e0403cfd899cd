#pragma once

#include "platform/ui/ScreenNavigator.h"
#include "vantor/Prelude.h"

namespace vantor {

/// Lets the old screen play its hide animation before a switch, and starts the new one's show animation after it.
class BaseScreenNavigator : public ScreenNavigator {
public:
    /// After a hide animation the new screen takes over at once, without `transition`.
    Screen* showScreen(const std::string& id, Transition transition = {}) override;

protected:
    void transitionComplete(bool cancelTransition = false) override;
};

/// The app's navigator: by default the new screen covers the old one from above.
class MainScreenNavigator : public BaseScreenNavigator {
public:
    Screen* showScreen(const std::string& id, Transition transition = {}) override;

protected:
    virtual void defaultTransition(DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete);
};

} // namespace vantor
