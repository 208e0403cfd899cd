#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/world/SWFPreloader.h"
#include "vantor/world/SWFSplash.h"

/// The road from the program's start to the world: `Main`, `Splash`, `Preloader`, `Test`.
namespace cadenzo {

/// The document: making it starts the game.
class Main : public RootClip {
public:
    Main();

private:
    Ref<BaseFrame> _splash;
};

/// Plays the splash movie, as large as fits the screen.
class Splash : public SWFSplash {
public:
    using SWFSplash::SWFSplash;

private:
    void movieLoadedHandler() override;
    Ref<Object> loadMain() override;
};

/// Shows the loading movie in the bottom-right corner for at least two seconds.
class Preloader : public SWFPreloader {
public:
    explicit Preloader(RootClip* rootClip);

    bool initialize() override;

private:
    Ref<Object> loadMain() override;
};

} // namespace cadenzo
