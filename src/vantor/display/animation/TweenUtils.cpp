/*
 * Turns maps of property values into tweens, and links or starts them in batches. `fromTo` writes
 * the start values first and only then has `tweenProperties` resolve the end values, so a relative
 * end value counts from the start just applied. `batchFromTo` repeats this for each target; a
 * sequence is a chain through `nextTween`, of which only the head goes to the juggler. The
 * functions for time and progress walk these same chains, so a chain must not loop back on itself.
 */
#include "vantor/display/animation/TweenUtils.h"

#include "platform/display/Engine.h"
#include "platform/ui/Control.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr const char* NOT_SUPPORTED = "Not supported yet";

void requireProperty(bool isThere, std::string_view name) {
    if (!isThere) {
        throw Error(fmt::format("[Vantor] Need an object with property {}.", name));
    }
}

void requirePosition(const Tweenable* target) {
    requireProperty(TweenUtils::hasProperty(target, "x") && TweenUtils::hasProperty(target, "y"), "x / y");
}

// With x at 5, "+=10" gives 15 and "-=2.5" gives 2.5; other values go through `toNumber`. The
// check comes first so that a missing property raises the error that names it.
double resolve(const Tweenable* target, std::string_view name, const Value& value) {
    requireProperty(TweenUtils::hasProperty(target, name), name);
    const std::string text = value.isText() ? value.toText() : "";
    if (text.starts_with("+=")) {
        return target->property(name) + textToNumber(text.substr(2));
    }
    if (text.starts_with("-=")) {
        return target->property(name) - textToNumber(text.substr(2));
    }
    return value.toNumber();
}

// Binds the target as the callback's first argument, since the tween's own slots take none.
// Whatever `vars` leaves unset stays as it is on the tween.
void attach(const TweenProgressVars& vars, Tween& tween, DisplayObject* target) {
    const auto bind = [target](std::function<void()>& slot, const TweenProgressVars::Callback& callback) {
        if (callback) {
            slot = std::bind_front(callback, target);
        }
    };
    bind(tween.onStart, vars.onStart);
    bind(tween.onUpdate, vars.onUpdate);
    bind(tween.onRepeat, vars.onRepeat);
    bind(tween.onComplete, vars.onComplete);
    if (vars.delay) {
        tween.setDelay(*vars.delay);
    }
    tween.repeatCount = vars.repeatCount.value_or(tween.repeatCount);
}

} // namespace

// Tests by reading the property: an `ArgumentError` means that it is missing, and other exceptions
// pass through to the caller.
bool TweenUtils::hasProperty(const Tweenable* target, std::string_view name) {
    try {
        target->property(name);
        return true;
    } catch (const ArgumentError&) {
        return false;
    }
}

// Values are checked and written one at a time, so when a name is missing, those before it in the
// map have already been set.
void TweenUtils::applyProperties(Tweenable* target, const TweenVars& vars) {
    for (const auto& [name, value] : vars) {
        target->setProperty(name, resolve(target, name, value));
    }
    if (auto* control = as<Control>(target)) {
        control->validate();
    }
}

Ref<Tween> TweenUtils::tweenProperties(Tweenable* target, double duration, const TweenVars& vars,
                                       std::string_view transitionType, Tween* returnTween) {
    // The temporary from `make` lives to the end of this statement, by which time `tween` holds
    // its own reference.
    Ref<Tween> tween = returnTween ? returnTween->reset(target, duration, transitionType)
                                   : make<Tween>(target, duration, transitionType).get();
    for (const auto& [name, value] : vars) {
        // Relative values are fixed now, when the tween is built, not when it begins to run. In a
        // sequence, later targets are thus read before the first tween has moved.
        tween->animate(name, resolve(target, name, value));
    }
    return tween;
}

Ref<Tween> TweenUtils::fromTo(Tweenable* target, double duration, const std::optional<TweenInfo>& from,
                              const std::optional<TweenInfo>& to, Tween* returnTween) {
    if (from) {
        applyProperties(target, from->vars);
    }
    // With alpha at 0.5, a start of 0 and an end of "+=1", the goal is 1 and not 1.5.
    return to ? tweenProperties(target, duration, to->vars, to->transitionType, returnTween) : nullptr;
}

Ref<Tween> TweenUtils::fromVarsToVars(Tweenable* target, double duration, std::string_view transitionType,
                                      const std::optional<TweenVars>& fromVars, const std::optional<TweenVars>& toVars,
                                      Tween* returnTween) {
    if (fromVars) {
        applyProperties(target, *fromVars);
    }
    return toVars ? tweenProperties(target, duration, *toVars, transitionType, returnTween) : nullptr;
}

Ref<Tween> TweenUtils::tweenMoveTo(Tweenable* target, double duration, double toX, double toY,
                                   std::string_view transitionType) {
    requirePosition(target);
    return tweenProperties(target, duration, {{"x", toX}, {"y", toY}}, transitionType);
}

Ref<Tween> TweenUtils::tweenOffset(Tweenable* target, double time, double offsetX, double offsetY,
                                   std::string_view transitionType) {
    requirePosition(target);
    // The goal is absolute and taken from the present position: x at 100 with an offset of -20
    // moves to 80.
    return tweenMoveTo(target, time, target->property("x") + offsetX, target->property("y") + offsetY, transitionType);
}

Ref<Tween> TweenUtils::batchFromTo(const TweenTargets& targets, std::string_view type, double duration,
                                   const std::optional<TweenInfo>& from, const std::optional<TweenInfo>& to,
                                   double delay, Juggler* juggler, Tweens* outputs) {
    const auto start = [&](Tween* tween) {
        // Only started tweens get the delay, so a sequence waits once, before its head, and not
        // between its links.
        if (delay > 0) {
            tween->setDelay(delay);
        }
        (juggler ? juggler : mainJuggler())->add(tween);
        if (outputs) {
            outputs->emplace_back(tween);
        }
    };
    Ref<Tween> last;
    for (DisplayObject* target : targets) {
        const Ref<Tween> tween = fromTo(target, duration, from, to);
        // For targets A, B and C in a sequence, A is started, then B is hung on A and C on B,
        // which leaves `outputs` with A alone. Without `to` the tweens are null: `last` stays
        // null, and nothing is linked or started.
        if (type == SEQUENCE && last) {
            last->nextTween = tween;
        } else if (tween && (type == NORMAL || type == SEQUENCE)) {
            start(tween);
        } else if (type == "start") {
            traceLine(NOT_SUPPORTED);
        }
        last = tween;
    }
    return last;
}

void TweenUtils::forEachTweenProgress(const TweenTargets& targets, const Tweens& batchOutputs,
                                      const TweenProgressVars& funcVars) {
    // Works on a copy, because following the chain below must not lengthen the caller's list.
    Tweens tweens = batchOutputs;
    // A single output may be the head of a sequence. Following its links turns {A} into {A, B, C},
    // in the order of the targets again.
    if (tweens.size() == 1) {
        while (Tween* next = tweens.back()->nextTween) {
            tweens.emplace_back(next);
        }
    }
    // Pairs by position; targets or tweens beyond the shorter list are left alone.
    for (std::size_t i = 0; i < std::min(targets.size(), tweens.size()); ++i) {
        attach(funcVars, *tweens[i], targets[i]);
    }
}

Tween* TweenUtils::getLastTween(Tween* tween) {
    while (tween && tween->nextTween) {
        tween = tween->nextTween;
    }
    return tween;
}

// Links run one after another, so their times add up: 1 second with a delay of 0.5, then 2 seconds
// with none, make 3.5 with delays and 3 without. A null tween gives 0.
double TweenUtils::getAllTotalTime(const Tween* tween, bool includeDelay) {
    double total = 0;
    for (; tween; tween = tween->nextTween) {
        total += tween->totalTime() + (includeDelay ? tween->delay() : 0);
    }
    return total;
}

double TweenUtils::getAllTotalTimeFromBatch(std::string_view type, const Tweens& tweens, bool includeDelay) {
    if (type == SEQUENCE) {
        // The head is enough, as the sum follows its links through the whole sequence.
        return tweens.empty() ? 0 : getAllTotalTime(tweens.front(), includeDelay);
    }
    if (type != NORMAL) {
        traceLine(NOT_SUPPORTED);
        return 0;
    }
    // These tweens run side by side, so the longest decides: 1 and 3 seconds make 3.
    double longest = 0;
    for (const Tween* tween : tweens) {
        longest = std::max(longest, getAllTotalTime(tween, includeDelay));
    }
    return longest;
}

} // namespace vantor
