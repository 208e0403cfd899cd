/*
 * Finds the active screen through the stage's root, giving null when either cast fails.
 */
#include "cadenzo/desk/components/ActiveScreen.h"

#include "platform/display/Engine.h"

namespace cadenzo {

IBaseScreen* activeScreen() {
    const auto* navigator = as<ScreenNavigator>(Engine::current()->root());
    return navigator ? as<IBaseScreen>(navigator->activeScreen()) : nullptr;
}

} // namespace cadenzo
