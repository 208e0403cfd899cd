#pragma once

#include "vantor/display/animation/juggler/EffectJuggler.h"

namespace vantor {

using EffectSteps = std::vector<EffectStep>;

/// Each cycle takes its target through a list of steps, one tween after another. An empty step is a pause.
class QueuePropertyJuggler : public EffectJuggler {
public:
    static const EffectSteps PROPERTIES_SWING;
    static const EffectSteps PROPERTIES_SHAKE;
    static const EffectSteps PROPERTIES_FLASH;

    /// `duration` is that of one step.
    QueuePropertyJuggler(DisplayObject* target, double duration, EffectSteps values = {},
                         std::string transitions = "linear");

    /// The seconds of the cycles still to start, without the steps' delays. An endless effect raises an error.
    double totalDuration() const;

    /// The first step is set at once, not tweened to.
    bool isFirstValueDefault = false;
    EffectSteps queueValues;

protected:
    void createTweens() override;

private:
    std::size_t firstTweenedStep() const { return isFirstValueDefault && !queueValues.empty() ? 1 : 0; }
};

} // namespace vantor
