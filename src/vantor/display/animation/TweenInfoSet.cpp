/*
 * Plays a show or a hide animation over a stored batch of targets. `setBatchDetails` has to come
 * first: until then the target list is empty and a batch lasts 0 seconds. Each run passes the
 * targets still alive to `TweenUtils::batchFromTo`, and works out its length from the tweens
 * recorded in `_outputs`.
 */
#include "vantor/display/animation/TweenInfoSet.h"

namespace vantor {

TweenInfoSet::TweenInfoSet(TweenInfo startFrom, TweenInfo startTo, std::optional<TweenInfo> endTo)
    : _startFrom(std::move(startFrom)), _startTo(std::move(startTo)), _endTo(std::move(endTo)) {}

TweenInfoSet* TweenInfoSet::setBatchDetails(const TweenTargets& targets, std::string type, double startDuration,
                                            double endDuration, double delay, Juggler* juggler, bool includeDelay) {
    _targets.assign(targets.begin(), targets.end());
    _type = std::move(type);
    _startDuration = startDuration;
    _endDuration = endDuration;
    _delay = delay;
    _juggler = juggler;
    _includeDelay = includeDelay;
    return this;
}

double TweenInfoSet::applyStartBatch() {
    return runBatch(_startDuration, _startFrom, _startTo);
}

double TweenInfoSet::applyEndBatch() {
    // Without an end animation nothing runs, and `_outputs` still holds the tweens of the batch
    // before.
    return _endTo ? runBatch(_endDuration, std::nullopt, *_endTo) : 0;
}

void TweenInfoSet::applyImmediately(const TweenInfo& info) {
    for (DisplayObject* target : livingTargets()) {
        for (const auto& [name, value] : info.vars) {
            if (TweenUtils::hasProperty(target, name)) {
                target->setProperty(name, value.toNumber());
            }
        }
    }
}

TweenTargets TweenInfoSet::livingTargets() const {
    TweenTargets targets(_targets.begin(), _targets.end());
    // A target that has died since `setBatchDetails` comes out as null here, and must not reach
    // `fromTo`.
    std::erase_if(targets, [](const DisplayObject* target) { return !target; });
    return targets;
}

double TweenInfoSet::runBatch(double duration, const std::optional<TweenInfo>& from, const TweenInfo& to) {
    // `batchFromTo` appends, so tweens left from an earlier batch would count in the total time.
    _outputs.clear();
    TweenUtils::batchFromTo(livingTargets(), _type, duration, from, to, _delay, _juggler, &_outputs);
    return TweenUtils::getAllTotalTimeFromBatch(_type, _outputs, _includeDelay);
}

} // namespace vantor
