#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/screens/IBaseScreen.h"

namespace cadenzo {

/// The screen that the player is on; null before the first is shown.
IBaseScreen* activeScreen();

} // namespace cadenzo
