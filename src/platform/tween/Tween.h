#pragma once

#include "platform/tween/Easing.h"
#include "platform/tween/Juggler.h"

#include <string>

namespace platform {

/// Moves named properties of a target on a juggler's time. It takes its start values when it starts, after its
/// delay, lands exactly on its end values, and leaves its juggler when it is complete or its target is gone.
class Tween : public EventDispatcher, public IAnimatable {
public:
    Tween(Tweenable* target, double time, Easing transition = easing::linear);
    Tween(Tweenable* target, double time, std::string_view transition);

    /// Makes it as good as new, so that it can serve again.
    Tween* reset(Tweenable* target, double time, std::string_view transitionName = "linear");

    void animate(std::string_view property, double endValue);
    void moveTo(double x, double y);
    void scaleTo(double factor);
    void fadeTo(double alpha);

    void advanceTime(double seconds) override;

    Tweenable* target() const { return _target; }
    double totalTime() const { return _totalTime; }
    /// Negative during the delay.
    double currentTime() const { return _currentTime; }
    double delay() const { return _delay; }
    void setDelay(double delay);
    bool isComplete() const { return _currentTime >= _totalTime && repeatCount == 1; }

    Easing transition;
    /// How many runs are still to come; 0 repeats for ever.
    int repeatCount = 1;
    double repeatDelay = 0;
    /// Every second run goes backwards.
    bool reverse = false;
    /// Joins the juggler when this one is complete.
    Ref<Tween> nextTween;
    /// These are called only while the target lives; use `tied` for anything else that they capture.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;

private:
    struct Track {
        std::string property;
        double end;
        double start = 0;
        bool isStarted = false;
    };

    void applyProgress();
    void complete();

    Weak<Tweenable> _target;
    std::vector<Track> _tracks;
    double _totalTime;
    double _currentTime = 0;
    double _delay = 0;
    int _run = -1;
};

} // namespace platform
