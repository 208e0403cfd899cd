#pragma once

#include "cadenzo/data/game/d2/SkinnedGameMode.h"

// The six looks that the player can choose from.
namespace cadenzo {

/// Flat shapes on paper white. The default, and the tutorial's.
class SimpleGameMode : public SkinnedGameMode {
public:
    explicit SimpleGameMode(const std::string& name = {});
};

/// Neon on a red and violet night.
class SimpleNightGameMode : public SkinnedGameMode {
public:
    SimpleNightGameMode();
};

/// Musical notes without lanes, which stay on the screen once they are hit.
class NotesGameMode : public SkinnedGameMode {
public:
    NotesGameMode();
};

/// Strings that ring at a hit.
class GuitarGameMode : public SkinnedGameMode {
public:
    explicit GuitarGameMode(unsigned chord = 0);
};

/// Sweets that fall through the sky.
class SkyGameMode : public SkinnedGameMode {
public:
    SkyGameMode();

protected:
    Ref<PoolImage> createDotsFunc(PoolImage* img = nullptr) override;
};

/// Pixel creatures in black space.
class InvaderGameMode : public SkinnedGameMode {
public:
    InvaderGameMode();

protected:
    Ref<PoolImage> createDotsFunc(PoolImage* img = nullptr) override;
};

} // namespace cadenzo
