/*
 * Computes a target's properties from the time since the tween's start, not from steps: `draw`
 * settles the start values once, `ratioAt` turns the time into a ratio, and `show` writes the
 * values at that ratio. The factories all end in the constructor, which merges given starts and
 * ends into one track for each property. `invalidate` makes the next draw settle the starts again.
 */
#include "platform/tween/Tweener.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace platform {

Ref<Tweener> Tweener::to(Tweenable* target, double duration, const Properties& end, TweenerOptions options) {
    return fromTo(target, duration, {}, end, std::move(options));
}

Ref<Tweener> Tweener::from(Tweenable* target, double duration, const Properties& start, TweenerOptions options) {
    Properties end;
    // The present values become the ends, so they must be read before the starts are written. With
    // alpha at 1, a given start of 0 tweens from 0 to 1.
    for (const auto& [property, value] : start) {
        end[property] = target->property(property);
    }
    auto tweener = fromTo(target, duration, start, end, std::move(options));
    // With a delay, `fromTo` has not shown the starts, so they are written here.
    tweener->showGivenStarts();
    return tweener;
}

Ref<Tweener> Tweener::fromTo(Tweenable* target, double duration, const Properties& start, const Properties& end,
                             TweenerOptions options) {
    auto tweener = make<Tweener>(target, target, duration, start, end, std::move(options));
    if (tweener->delay() <= 0) {
        tweener->showGivenStarts();
    }
    return tweener;
}

Ref<Tweener> Tweener::set(Tweenable* target, const Properties& values, double delay) {
    return to(target, 0, values, {.delay = delay});
}

Ref<Tweener> Tweener::delayedCall(const Object* owner, double delay, std::function<void()> call, bool useFrames) {
    // Without tracks, drawing never reaches for the missing target; only the delay and
    // `onComplete` matter.
    return make<Tweener>(owner, nullptr, 0, Properties(), Properties(),
                         TweenerOptions{.delay = delay, .useFrames = useFrames, .onComplete = std::move(call)});
}

Tweener::Tweener(const Object* owner, Tweenable* target, double duration, const Properties& start,
                 const Properties& end, TweenerOptions options)
    : Animation(orElse(options.delay, 0), options.useFrames), _owner(owner), _target(target),
      _duration(duration > 0 ? duration : 0), _ease(options.ease), _repeat(options.repeat), _yoyo(options.yoyo) {
    onComplete = std::move(options.onComplete);
    // The starts go first because each also sets the end of its track. In the other order they
    // would overwrite the given ends.
    for (const auto& [property, value] : start) {
        Track& track = trackOf(property);
        track.givenStart = track.end = value;
    }
    for (const auto& [property, value] : end) {
        setEndValue(property, value);
    }
}

double Tweener::totalDuration() const {
    // A duration of 0.5 with 2 repeats lasts 1.5.
    return _repeat < 0 ? Infinity : _duration * (_repeat + 1);
}

void Tweener::setEndValue(std::string_view property, double value) {
    trackOf(property).end = value;
}

// The reference holds only until the next track is added, since the vector may then move its
// elements.
Tweener::Track& Tweener::trackOf(std::string_view property) {
    const auto found = std::ranges::find(_tracks, property, &Track::property);
    if (found != _tracks.end()) {
        return *found;
    }
    const double present = _target ? _target->property(property) : 0;
    return _tracks.emplace_back(Track{std::string(property), NaN, present, present});
}

void Tweener::draw(double time) {
    if (!std::exchange(_hasStarted, true)) {
        for (Track& track : _tracks) {
            // Without a given start, this takes the value that the target has now, which may have
            // changed since the tween was made.
            track.start = orElse(track.givenStart, _target->property(track.property));
        }
    }
    show(ratioAt(time));
}

void Tweener::rewind() {
    Animation::rewind();
    if (_hasStarted && _target) {
        show(0);
    }
}

double Tweener::ratioAt(double time) const {
    // Comes before the division, which a duration of 0 would spoil. The end skips the ease to be
    // exact, and a yoyo with an odd repeat ends where it began: one repeat means there and back.
    if (time >= totalDuration() || _duration == 0) {
        return _yoyo && _repeat % 2 == 1 ? 0 : 1;
    }
    // With a duration of 2, a time of 2.5 is run 1 at progress 0.25, which a yoyo eases as 0.75.
    const double run = std::floor(time / _duration);
    const double progress = time / _duration - run;
    return _ease(_yoyo && std::fmod(run, 2) == 1 ? 1 - progress : progress);
}

void Tweener::showGivenStarts() {
    for (const Track& track : _tracks) {
        if (_target && !std::isnan(track.givenStart)) {
            _target->setProperty(track.property, track.givenStart);
        }
    }
}

void Tweener::show(double ratio) {
    for (const Track& track : _tracks) {
        _target->setProperty(track.property, std::lerp(track.start, track.end, ratio));
    }
}

} // namespace platform
