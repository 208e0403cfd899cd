#pragma once

#include "vantor/game/timers/ITimer.h"

namespace platform {
class RootTimeline;
}

namespace vantor {

/// From its construction to its destruction, every `Tweener` and `Timeline` runs on the steps of a game timer, and so
/// stands still while the game does. Those that were running before are left behind.
class GameTweenDriver : public virtual ICycle {
public:
    explicit GameTweenDriver(ITimer* timer);
    ~GameTweenDriver() override;

    bool isInited() const override { return _isInited; }
    bool isDisposed() const override { return _isDisposed; }
    bool isActivated() const override { return !_isDisposed; }
    /// Only warns: use `isPaused`.
    void setActivated(bool isActivated) override;
    IRegistry* registry() const override { return _registry; }
    void setRegistry(IRegistry* registry) override;

    double timeScale() const;
    void timeScale(double scale);

    void init() override { _isInited = true; }
    bool update() override;
    void dispose() override { _isDisposed = true; }
    /// Stops every tween of the play; later ones run in real time again.
    bool destroy(bool validateDispose = false) override;

    /// Holds the tweens still while the steps go on.
    bool isPaused = false;
    /// The game time and the steps that have passed while `isPaused`.
    double delayRender = 0;
    double delayRenderInFrames = 0;

private:
    bool ownsRoots() const;
    void giveRootsBack();

    Ref<ITimer> _timer;
    Weak<RootTimeline> _timeRoot;
    Weak<IRegistry> _registry;
    bool _isInited = false;
    bool _isDisposed = false;
};

} // namespace vantor
