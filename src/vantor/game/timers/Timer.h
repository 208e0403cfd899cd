#pragma once

#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/timers/ITimer.h"

namespace vantor {

/// The fixed-step clock. Its first update credits one extra second, which warms a play up before it is shown.
class Timer : public LeafCycle, public virtual ITimer {
public:
    /// One update credits at most 1 / `maxElapseTimeInFrame` seconds; with 0 or less every stall is caught up in full.
    explicit Timer(double frameDuration = 0.02, int maxElapseTimeInFrame = 15);

    double lastTime() const override { return _lastTime; }
    double currentTime() const override { return _currentTime; }
    double now() const override;
    double elapseTime() const override { return _elapseTime; }
    double scaleTime() const override { return _scaleTime; }
    void setScaleTime(double scale) override { _scaleTime = scale; }
    double frameDuration() const override { return _frameDuration; }
    void setFrameDuration(double seconds) override { _frameDuration = seconds; }
    int elapseFrames() const override { return _elapseFrames; }
    void setElapseFrames(int steps) override { _elapseFrames = steps; }
    double framePerSecond() const override { return 1 / _frameDuration; }
    int totalElapseFrames() const override { return _totalElapseFrames; }
    void setTotalElapseFrames(int steps) override { _totalElapseFrames = steps; }

    void resume() override;
    void reset(std::string_view type = {}) override;
    bool update() override;

private:
    double _frameDuration;
    double _maxElapseTime;
    double _lastTime = 0;
    double _currentTime = 0;
    double _elapseTime = 0;
    double _pendingTime = 0;
    double _scaleTime = 1;
    int _elapseFrames = 0;
    int _totalElapseFrames = -1;
};

} // namespace vantor
