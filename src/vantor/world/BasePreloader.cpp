/*
 * Holds a start-up step until the timer has run out and the root clip is loaded. Both events lead
 * to `nextFrameHandler`, and the one that comes second gets through. An overlay-only step sets up
 * neither.
 */
#include "vantor/world/BasePreloader.h"

namespace vantor {

void BasePreloader::onCreated() {
    if (isOverlayOnly()) {
        return;
    }
    // Even with no minimum time the step ends on the timer, so never inside its own creation.
    _timer = make<IntervalTimer>(_delay * 1000, 1);
    _timer->addEventListener(IntervalTimer::TIMER_COMPLETE, this, &BasePreloader::timerCompleteHandler);
    _timer->start();
    if (_rootClip->isLoaded()) {
        progressHandler();
    } else {
        _rootClip->addEventListener(RootClip::PROGRESS, this, &BasePreloader::progressHandler);
        _rootClip->addEventListener(Event::COMPLETE, this, &BasePreloader::nextFrameHandler);
    }
}

bool BasePreloader::initialize() {
    // The flag is set before the function runs, so a nested call doesn't run it again.
    if (!std::exchange(_isInited, true) && initializeFunc) {
        initializeFunc();
    }
    return true;
}

void BasePreloader::nextFrameHandler() {
    // While the timer is set the delay still runs; `timerCompleteHandler` clears it before calling
    // here.
    if (!_timer) {
        _rootClip->removeEventListeners({}, this);
        BaseFrame::nextFrameHandler();
        onPreloadComplete();
    }
}

void BasePreloader::timerCompleteHandler() {
    _timer = nullptr;
    if (_rootClip->isLoaded()) {
        nextFrameHandler();
    }
}

void BasePreloader::progressHandler() {
    throw Error("Override progressHandler to show the progress.");
}

} // namespace vantor
