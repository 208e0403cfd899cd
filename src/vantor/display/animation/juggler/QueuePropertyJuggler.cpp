/*
 * Builds each cycle as one chain, with a tween for each step. Only the first tween goes on the
 * juggler, and the others follow through `nextTween`. The end of the chain stays in `_lastTween`,
 * so the base class starts the next cycle after the final step.
 */
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"

namespace vantor {
namespace {

EffectSteps stepsOf(const char* property, std::initializer_list<double> values) {
    EffectSteps steps;
    for (const double value : values) {
        steps.push_back({{property, value}});
    }
    return steps;
}

} // namespace

const EffectSteps QueuePropertyJuggler::PROPERTIES_SWING =
    stepsOf("rotation", {0, 0, 0, 0, 0, 0, 0, 0, -0.35, 0.35, -0.15, 0.15, -0.1, 0.1, 0});

const EffectSteps QueuePropertyJuggler::PROPERTIES_SHAKE = {
    {{"pivotX", -4}, {"pivotY", -2}},                    //
    {{"pivotX", 1.5}, {"pivotY", 0}},                    //
    {{"pivotX", -1.5}, {"pivotY", 4}},                   //
    {{"pivotX", 2}, {"pivotY", -2}, {"rotation", 0.05}}, //
    {{"pivotX", -2}, {"pivotY", 0}},                     //
    {{"pivotX", 1}, {"rotation", 0}},
};

const EffectSteps QueuePropertyJuggler::PROPERTIES_FLASH = stepsOf("alpha", {1, 0});

QueuePropertyJuggler::QueuePropertyJuggler(DisplayObject* target, double duration, EffectSteps values,
                                           std::string transitions)
    : EffectJuggler(target, duration, std::move(transitions)), queueValues(std::move(values)) {}

double QueuePropertyJuggler::totalDuration() const {
    if (loop < 0) {
        throw Error("Animation duration is infinity.");
    }
    // Two cycles of three steps at 0.5 seconds, with the first step set at once, make 2 * 0.5 * 2
    // = 2 seconds.
    return loop * duration * static_cast<double>(queueValues.size() - firstTweenedStep());
}

void QueuePropertyJuggler::createTweens() {
    if (firstTweenedStep() > 0) {
        applyProperties(target(), queueValues.front());
    }
    for (std::size_t i = firstTweenedStep(); i < queueValues.size(); ++i) {
        // `_lastTween` is null only for the first tween, so that one alone is added; adding the
        // others too would run them all at the same time.
        Tween* tween = tweenPropertyWith(target(), queueValues[i], !_lastTween);
        if (_lastTween) {
            _lastTween->nextTween = tween;
        }
        _lastTween = tween;
    }
    // Comes last, so a cycle whose tweens could not be built is not counted.
    EffectJuggler::createTweens();
}

} // namespace vantor
