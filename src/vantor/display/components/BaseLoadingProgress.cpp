/*
 * Keeps a loading value at or above a minimum and lets a tween move it: updateProgress starts or
 * retargets the tween, which reads and writes the value by name through property and setProperty,
 * so setValue clamps each step.
 */
#include "vantor/display/components/BaseLoadingProgress.h"

#include "platform/display/Engine.h"
#include "platform/tween/Tween.h"

namespace vantor {

namespace {

constexpr std::string_view VALUE = "value";

} // namespace

BaseLoadingProgress::BaseLoadingProgress(double value, double minimum, double maximum) : _maximum(maximum) {
    // The minimum goes first because setValue clamps against it: value 5 with minimum 10 and
    // maximum 100 is stored as 10.
    BaseLoadingProgress::setMinimum(minimum);
    BaseLoadingProgress::setValue(value);
}

Tween* BaseLoadingProgress::updateProgress(double value, double duration, double delay, std::string_view transition) {
    if (!_lastTween || _lastTween->isComplete()) {
        _lastTween = make<Tween>(this, duration, transition);
        _lastTween->setDelay(delay);
    }
    _lastTween->animate(VALUE, value);
    mainJuggler()->add(_lastTween);
    return _lastTween;
}

double BaseLoadingProgress::property(std::string_view name) const {
    return name == VALUE ? value() : BaseComponent::property(name);
}

void BaseLoadingProgress::setProperty(std::string_view name, double value) {
    name == VALUE ? setValue(value) : BaseComponent::setProperty(name, value);
}

void BaseLoadingProgress::draw() {
    setSize(mainStage()->stageWidth(), mainStage()->stageHeight());
    setPosition(0, 0);
    BaseComponent::draw();
}

} // namespace vantor
