#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"
#include "vantor/Prelude.h"

namespace vantor {

/// One entry of a step: a property and its value, or a special key. Those are "delay", "pivot" and "scale" (for both
/// axes) with a number, and "onStart" and "onComplete" with a callback.
struct EffectValue {
    EffectValue(std::string name, double value) : name(std::move(name)), value(value) {}
    template <std::invocable F>
    EffectValue(std::string name, F callback) : name(std::move(name)), callback(std::move(callback)) {}

    std::string name;
    double value = 0;
    std::function<void()> callback;
};

/// Where one tween of an effect goes: `{{"alpha", 1}, {"delay", 0.5}}`.
using EffectStep = std::vector<EffectValue>;

/// A looping effect on one display object: each time a cycle of tweens has completed, it starts the next.
///
/// An effect that is built with a target belongs to that target, and runs on the main juggler whenever the target is
/// added to the stage, until it is removed. One built without is for its owner to put on a juggler.
class EffectJuggler : public Juggler {
public:
    /// Traces every start of a cycle.
    static inline bool isDebug = false;

    EffectJuggler(DisplayObject* target, double duration, std::string transitions = "linear");

    DisplayObject* target() const { return _target; }
    /// Purges and changes the target, and then throws unless `autoAddToJuggler` is off.
    void setTarget(DisplayObject* target);
    bool isCompleted() const { return loop == 0; }

    /// Stops the running cycle where it is; with cycles left, a fresh one starts in the next frame.
    void purge() override;
    void advanceTime(double seconds) override;

    /// The seconds of one tween.
    double duration;
    std::string transitions;
    /// The cycles still to start; negative for no end.
    int loop = -1;
    bool recycleTween = true;
    bool autoAddToJuggler = true;
    /// A new cycle starts only while this holds.
    std::function<bool(EffectJuggler*)> isValidFunc;
    /// Called before the first cycle of a run, before every cycle, and when the run's last cycle has ended.
    std::function<void()> onStartFunc;
    std::function<void()> onStartLoopFunc;
    std::function<void()> onCompleteFunc;
    std::function<void()> onPurgeFunc;

protected:
    /// Starts a cycle. An override makes its tweens, names the last one, and then calls this to count the cycle.
    virtual void createTweens();
    Tween* createTween(Tweenable* object);
    Tween* tweenProperty(Tweenable* object, std::string property, double value, bool autoAdd = true);
    Tween* tweenPropertyWith(Tweenable* object, const EffectStep& properties, bool autoAdd = true);
    static void applyProperties(Tweenable* object, const EffectStep& properties);

    /// Its completion ends the cycle.
    Ref<Tween> _lastTween;

private:
    static void animate(Tween& tween, const EffectValue& entry);
    void followStage(DisplayObject& target);
    void setOnStage(bool isOnStage);
    void startCycleIfDue();
    void recycleTweens();

    std::uint32_t _id;
    Weak<DisplayObject> _target;
    std::vector<Ref<Tween>> _cycleTweens;
    bool _isOnStage = false;
    bool _isRunAnnounced = false;
};

} // namespace vantor
