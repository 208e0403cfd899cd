#pragma once

#include "cadenzo/Test.h"
#include "support/Driver.h"

/// The whole game, from its world on: everything but the splash and the window.
namespace support {

/// Starts the world on the data folder as it is, and runs it until the menu stands. On a first start, the player is
/// then being asked for a language. The song list is read now, so make the music files first.
cadenzo::Test* launchGame();
/// The same for a returning player, who has chosen English and read every introduction.
cadenzo::Test* startGame();
/// Takes away every dialog and alert without answering it.
void dismissPopUps();
/// Makes every random draw from now on give `draw`.
void fixRandomDraws(double draw);
/// The running game's world.
cadenzo::Test* world();

} // namespace support
