/*
 * Runs the tween roots on game steps. Construction forgets the old roots, keeps the new time root
 * and stops the per-frame following; update then renders both roots from the timer's step count,
 * less what passed while paused. Destruction kills the time root only while it is still the
 * current one.
 */
#include "vantor/game/timers/GameTweenDriver.h"

#include "platform/tween/RootClocks.h"
#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

GameTweenDriver::GameTweenDriver(ITimer* timer) : _timer(timer) {
    RootClocks::forgetRoots();
    _timeRoot = RootClocks::timeRoot();
    RootClocks::stopFollowingFrames();
}

GameTweenDriver::~GameTweenDriver() {
    // A script whose construction failed is never destroyed, and the menu's tweens must not stay frozen for that.
    giveRootsBack();
}

void GameTweenDriver::setActivated(bool) {
    trace("[Warning] This can not be inactivated. Try to use isPause instead.");
}

void GameTweenDriver::setRegistry(IRegistry* registry) {
    assignRegistry(_registry, registry);
}

double GameTweenDriver::timeScale() const {
    return RootClocks::timeRoot()->timeScale;
}

void GameTweenDriver::timeScale(double scale) {
    RootClocks::timeRoot()->timeScale = RootClocks::frameRoot()->timeScale = scale;
}

bool GameTweenDriver::update() {
    if (!ownsRoots()) {
        return true;
    }
    ++RootClocks::frame;
    if (isPaused) {
        delayRender += _timer->frameDuration();
        ++delayRenderInFrames;
        return true;
    }
    RootTimeline* frameRoot = RootClocks::frameRoot();
    // With steps of 0.02 s, 150 steps run, 1 s of them paused and a scale of 1, the root renders
    // at 3 - 1 = 2 s, so tweens go on from where they stopped.
    _timeRoot->render((_timer->frameDuration() * _timer->totalElapseFrames() - delayRender) * _timeRoot->timeScale);
    frameRoot->render((RootClocks::frame - delayRenderInFrames) * frameRoot->timeScale);
    RootClocks::dispatchTick();
    return true;
}

bool GameTweenDriver::destroy(bool) {
    dispose();
    giveRootsBack();
    return true;
}

bool GameTweenDriver::ownsRoots() const {
    // Once another driver has replaced the roots, this one neither renders nor kills them.
    return _timeRoot && _timeRoot == RootClocks::timeRoot();
}

void GameTweenDriver::giveRootsBack() {
    if (ownsRoots()) {
        _timeRoot->kill();
        RootClocks::forgetRoots();
    }
    _timeRoot = nullptr;
}

} // namespace vantor
