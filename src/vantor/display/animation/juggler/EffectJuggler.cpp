/*
 * Keeps an effect looping on its target. The target's stage events put the effect on the main
 * juggler and take it off again. In each frame `advanceTime` moves the tweens, and once
 * `_lastTween` is complete, `startCycleIfDue` recycles the old tweens and has `createTweens` build
 * the next cycle. A null `_lastTween` counts as an ended cycle, so an override has to set it or a
 * new cycle starts in every frame.
 */
#include "vantor/display/animation/juggler/EffectJuggler.h"

#include "platform/display/Engine.h"
#include "vantor/display/animation/AutoReuseTween.h"
#include "vantor/game/animation/GameJuggler.h"
#include "vantor/game/cycle/CycleUtils.h"
#include "vantor/util/CounterUtils.h"

namespace vantor {
namespace {

CounterUtils UID_CREATOR(1, 0);

} // namespace

EffectJuggler::EffectJuggler(DisplayObject* target, double duration, std::string transitions)
    : duration(duration), transitions(std::move(transitions)), _id(UID_CREATOR.newUID()), _target(target) {
    if (target) {
        followStage(*target);
    }
}

void EffectJuggler::followStage(DisplayObject& target) {
    // These listeners are what keeps the effect alive for as long as its target.
    const Ref<EffectJuggler> effect = this;
    target.addEventListener(Event::ADDED_TO_STAGE, &target, [effect] { effect->setOnStage(true); });
    target.addEventListener(Event::REMOVED_FROM_STAGE, &target, [effect] { effect->setOnStage(false); });
}

void EffectJuggler::setOnStage(bool isOnStage) {
    // Acts only on a change, so a repeated event does not add or remove the effect twice.
    if (std::exchange(_isOnStage, isOnStage) != isOnStage) {
        setOnJuggler(mainJuggler(), this, isOnStage);
    }
}

void EffectJuggler::setTarget(DisplayObject* target) {
    if (target == _target) {
        return;
    }
    purge();
    _target = target;
    if (autoAddToJuggler) {
        throw Error("Juggler should not turn on auto add when changing target.");
    }
}

// `loop` and `_isRunAnnounced` are kept, so the run goes on without a second `onStartFunc`. If the
// last cycle was purged, the next advance reports the end of the run.
void EffectJuggler::purge() {
    Juggler::purge();
    _lastTween = nullptr;
    _cycleTweens.clear();
    callIfSet(onPurgeFunc);
}

void EffectJuggler::advanceTime(double seconds) {
    // Goes first, so that a tween completed by this step already counts as complete below.
    Juggler::advanceTime(seconds);
    if (!_target) {
        if (autoAddToJuggler) {
            setOnStage(false); // A target that was disposed first never reports its removal.
        }
        return;
    }
    if (_lastTween && !_lastTween->isComplete()) {
        return;
    }
    // An error from a callback or from an override of `createTweens` is traced here, and does not
    // reach the juggler that advances this effect.
    try {
        startCycleIfDue();
    } catch (const std::exception& error) {
        traceLine(error.what());
    }
}

// With `loop` at 2, two cycles start and count it down to 0; when the second has ended,
// `onCompleteFunc` is called once, since the flag is cleared with it. Setting `loop` again
// afterwards begins a new run, with a new `onStartFunc`.
void EffectJuggler::startCycleIfDue() {
    if (isCompleted()) {
        if (std::exchange(_isRunAnnounced, false)) {
            callIfSet(onCompleteFunc);
        }
        return;
    }
    // A refusal uses up no cycle; the question is put again at the next advance.
    if (isValidFunc && !isValidFunc(this)) {
        return;
    }
    if (!std::exchange(_isRunAnnounced, true)) {
        callIfSet(onStartFunc);
    }
    callIfSet(onStartLoopFunc);
    // Has to come before `createTweens`, which may build on `_lastTween` being null.
    recycleTweens();
    createTweens();
    if (isDebug) {
        trace("Effect with id {} is on.", _id);
    }
}

void EffectJuggler::recycleTweens() {
    _lastTween = nullptr;
    for (Tween* tween : _cycleTweens) {
        // `recycleTween` can change between cycles, so the tween's own type decides whether it
        // goes back to the pool.
        if (auto* reusable = as<AutoReuseTween>(tween)) {
            reusable->toPool();
        }
    }
    _cycleTweens.clear();
}

void EffectJuggler::createTweens() {
    // A negative count is left alone, which makes the effect endless.
    if (loop > 0) {
        --loop;
    }
}

// The caller gets a plain pointer; `_cycleTweens` holds the reference until the next cycle or a
// purge.
Tween* EffectJuggler::createTween(Tweenable* object) {
    if (recycleTween) {
        return _cycleTweens.emplace_back(AutoReuseTween::fromPool(object, duration, transitions));
    }
    return _cycleTweens.emplace_back(make<Tween>(object, duration, transitions));
}

Tween* EffectJuggler::tweenProperty(Tweenable* object, std::string property, double value, bool autoAdd) {
    return tweenPropertyWith(object, {{std::move(property), value}}, autoAdd);
}

Tween* EffectJuggler::tweenPropertyWith(Tweenable* object, const EffectStep& properties, bool autoAdd) {
    Tween* tween = createTween(object);
    for (const EffectValue& entry : properties) {
        animate(*tween, entry);
    }
    if (autoAdd) {
        add(tween);
    }
    return tween;
}

void EffectJuggler::animate(Tween& tween, const EffectValue& entry) {
    if (entry.name == "onStart") {
        tween.onStart = entry.callback;
    } else if (entry.name == "onComplete") {
        tween.onComplete = entry.callback;
    } else if (entry.name == "delay") {
        tween.setDelay(entry.value);
    } else if (entry.name == "pivot" || entry.name == "scale") {
        // A "scale" of 2 becomes "scaleX" 2 and "scaleY" 2.
        tween.animate(entry.name + "X", entry.value);
        tween.animate(entry.name + "Y", entry.value);
    } else {
        tween.animate(entry.name, entry.value);
    }
}

void EffectJuggler::applyProperties(Tweenable* object, const EffectStep& properties) {
    for (const EffectValue& entry : properties) {
        object->setProperty(entry.name, entry.value);
    }
}

} // namespace vantor
