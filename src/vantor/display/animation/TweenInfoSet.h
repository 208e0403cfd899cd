#pragma once

#include "vantor/display/animation/TweenUtils.h"

namespace vantor {

/// A show animation and an optional hide animation over a batch of targets. It does not keep the targets alive.
class TweenInfoSet : public Object {
public:
    TweenInfoSet(TweenInfo startFrom, TweenInfo startTo, std::optional<TweenInfo> endTo = {});

    const TweenInfo& startFrom() const { return _startFrom; }
    const TweenInfo& startTo() const { return _startTo; }
    const std::optional<TweenInfo>& endTo() const { return _endTo; }
    /// The tweens that the last batch started.
    const Tweens& outputs() const { return _outputs; }

    /// `type` is `TweenUtils::NORMAL` or `SEQUENCE`, and the durations are for each target.
    TweenInfoSet* setBatchDetails(const TweenTargets& targets, std::string type, double startDuration,
                                  double endDuration, double delay = 0, Juggler* juggler = nullptr,
                                  bool includeDelay = true);

    /// Both answer the seconds that the batch lasts. Tweens of an earlier batch run on.
    double applyStartBatch();
    double applyEndBatch();
    /// Sets the values at once, passing over properties that a target lacks.
    void applyImmediately(const TweenInfo& info);

private:
    TweenTargets livingTargets() const;
    double runBatch(double duration, const std::optional<TweenInfo>& from, const TweenInfo& to);

    TweenInfo _startFrom;
    TweenInfo _startTo;
    std::optional<TweenInfo> _endTo;
    std::vector<Weak<DisplayObject>> _targets;
    std::string _type = TweenUtils::NORMAL;
    double _startDuration = 0;
    double _endDuration = 0;
    double _delay = 0;
    Weak<Juggler> _juggler;
    bool _includeDelay = true;
    Tweens _outputs;
};

} // namespace vantor
