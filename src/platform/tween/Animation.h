#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace platform {

class Timeline;

/// What tweeners and timelines share: a stretch of time on a parent timeline.
///
/// A new animation plays at once on one of the `RootClocks`, which owns it until it has finished; keep a `Ref` to
/// restart it later. Once it is put into a timeline, that timeline plays it, and the controls below take it out again.
class Animation : public virtual Object {
public:
    /// Without the delay, with every repeat.
    virtual double totalDuration() const = 0;
    double delay() const { return _delay; }
    /// How far it has played.
    double time() const { return _time; }
    /// Playing, or waiting for its delay to pass.
    bool isActive() const;

    /// Back to the start values it took the first time, and off again on the present root clock.
    void restart(bool includeDelay = false);
    /// Holds it where it is, without its completion callback.
    void stop();
    /// Goes on from where it was stopped.
    void resume();

    /// Shows the state at `time` since its start, and finishes it when that is its end. Time only goes forward.
    void render(double time);

    std::function<void()> onComplete;

protected:
    Animation(double delay, bool useFrames) : _delay(delay), _useFrames(useFrames) {}

    void onCreated() override;
    virtual void draw(double time) = 0;
    /// Undoes what `draw` has done.
    virtual void rewind();
    /// An animation whose subject is gone ends without a word.
    virtual bool isOrphaned() const { return false; }

    bool isFinished() const { return _isFinished; }
    /// Changes whenever it is stopped or rewound, which a callback may do in the middle of `draw`.
    unsigned runId() const { return _runId; }
    /// Plays on from its present time after it had finished, because it has become longer.
    void reopen();

private:
    friend class Timeline;

    void playOnRoot(double wait);
    void leaveParent();
    void finish();

    Weak<Timeline> _parent;
    /// On the parent's time, after the delay.
    double _startTime = 0;
    double _time = 0;
    double _delay;
    unsigned _runId = 0;
    bool _useFrames;
    bool _isFinished = false;
};

} // namespace platform
