/*
 * Fits the screens' own animations around the platform navigator's switch. A hide animation puts
 * the switch off by the seconds that it reports; without one the switch runs at once with the
 * given transition. `MainScreenNavigator` just supplies a transition where the caller gave none.
 */
#include "vantor/world/BaseScreenNavigator.h"

#include "platform/display/Engine.h"
#include "vantor/display/screens/IBaseScreen.h"

namespace vantor {

Screen* BaseScreenNavigator::showScreen(const std::string& id, Transition transition) {
    auto* leaving = activeScreenID() == id ? nullptr : as<IBaseScreen>(activeScreen());
    const double hideSeconds = leaving ? leaving->startHideAnimation() : 0;
    if (hideSeconds > 0) {
        // The id is captured by copy, because the call runs after this function has returned.
        mainJuggler()->delayCall(this, hideSeconds, [this, id] { ScreenNavigator::showScreen(id); });
    } else {
        ScreenNavigator::showScreen(id, std::move(transition));
    }
    return getScreen(id);
}

void BaseScreenNavigator::transitionComplete(bool cancelTransition) {
    ScreenNavigator::transitionComplete(cancelTransition);
    if (auto* shown = as<IBaseScreen>(activeScreen())) {
        shown->startShowAnimation();
    }
}

Screen* MainScreenNavigator::showScreen(const std::string& id, Transition transition) {
    return BaseScreenNavigator::showScreen(
        id, transition ? std::move(transition) : std::bind_front(&MainScreenNavigator::defaultTransition, this));
}

void MainScreenNavigator::defaultTransition(DisplayObject* oldScreen, DisplayObject* newScreen,
                                            std::function<void()> complete) {
    if (!oldScreen) {
        complete();
        return;
    }
    try {
        // `complete` is passed without a move, so the handler below can still finish the switch if
        // the transition throws.
        coverDownTransition()(oldScreen, newScreen, complete);
    } catch (const Error&) {
        complete();
    }
}

} // namespace vantor
