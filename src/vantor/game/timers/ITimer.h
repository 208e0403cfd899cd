#pragma once

#include "vantor/game/cycle/ICycle.h"

namespace vantor {

/// The game's clock: it turns the time between rendered frames into whole steps of game time. Times are in seconds.
class ITimer : public virtual ICycle {
public:
    /// The main animation clock at the update before the latest one, at the latest one, and at this moment.
    virtual double lastTime() const = 0;
    virtual double currentTime() const = 0;
    virtual double now() const = 0;
    /// The game time that the latest update credited.
    virtual double elapseTime() const = 0;
    virtual double scaleTime() const = 0;
    virtual void setScaleTime(double scale) = 0;
    /// The length of one step.
    virtual double frameDuration() const = 0;
    virtual void setFrameDuration(double seconds) = 0;
    /// The steps still to run for the latest update.
    virtual int elapseFrames() const = 0;
    virtual void setElapseFrames(int steps) = 0;
    virtual double framePerSecond() const = 0;
    /// The steps run so far; -1 before the first update.
    virtual int totalElapseFrames() const = 0;
    virtual void setTotalElapseFrames(int steps) = 0;
    /// Drops the time that has passed since the latest update.
    virtual void resume() = 0;
};

} // namespace vantor
