#pragma once

#include "platform/core/IntervalTimer.h"
#include "vantor/world/BaseFrame.h"

namespace vantor {

/// A start-up step that ends once the app is loaded and `delay` seconds have passed, whichever comes last.
class BasePreloader : public BaseFrame {
public:
    explicit BasePreloader(RootClip* rootClip, int nextFrameNo = FOLLOWING_FRAME, double delay = 0.1)
        : BaseFrame(rootClip, nextFrameNo), _delay(delay) {}

    virtual DisplayObject* displayObject() const { return nullptr; }
    virtual bool initialize();
    virtual void onPreloadComplete() {}

    /// Run by the first `initialize`.
    std::function<void()> initializeFunc;

protected:
    void onCreated() override;
    void nextFrameHandler() override;
    virtual void timerCompleteHandler();
    virtual void progressHandler();

private:
    double _delay;
    Ref<IntervalTimer> _timer;
    bool _isInited = false;
};

} // namespace vantor
