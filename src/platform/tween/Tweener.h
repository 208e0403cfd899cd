#pragma once

#include "platform/core/Tweenable.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Properties.h"

#include <vector>

namespace platform {

struct TweenerOptions {
    double delay = 0;
    Easing ease = easing::quadOut;
    /// Runs after the first one; -1 repeats for ever.
    int repeat = 0;
    /// Every second run goes backwards.
    bool yoyo = false;
    /// The duration and the delay count frames.
    bool useFrames = false;
    /// Called only while the target lives.
    std::function<void()> onComplete = {};
};

/// A tween that runs on the `RootClocks`, and so on game time during a play. (A `Tween` runs on a juggler.) It takes
/// its start values when it starts, lands exactly on its end values, and does not keep its target alive.
///
///     Tweener::to(image, 0.3, {{"alpha", 0}}, {.delay = 1, .onComplete = [image] { image->removeFromParent(); }});
class Tweener : public Animation {
public:
    static Ref<Tweener> to(Tweenable* target, double duration, const Properties& end, TweenerOptions options = {});
    /// Sets `start` at once, and tweens back to the values that the target had.
    static Ref<Tweener> from(Tweenable* target, double duration, const Properties& start, TweenerOptions options = {});
    /// Sets `start` when the tween starts: at once, unless it has a delay. What `end` omits stays at its start.
    static Ref<Tweener> fromTo(Tweenable* target, double duration, const Properties& start, const Properties& end,
                               TweenerOptions options = {});
    /// Jumps to the values when the clock reaches it, which is of use in a timeline.
    static Ref<Tweener> set(Tweenable* target, const Properties& values, double delay = 0);
    /// The call is dropped if `owner` is gone by then.
    static Ref<Tweener> delayedCall(const Object* owner, double delay, std::function<void()> call,
                                    bool useFrames = false);

    /// A property that the target does not have is an `ArgumentError`.
    Tweener(const Object* owner, Tweenable* target, double duration, const Properties& start, const Properties& end,
            TweenerOptions options);

    double totalDuration() const override;

    /// These two let one tweener serve again for another move: change its ends, invalidate it and restart it.
    void setEndValue(std::string_view property, double value);
    /// Forgets the start values that it took from the target.
    void invalidate() { _hasStarted = false; }

protected:
    void draw(double time) override;
    void rewind() override;
    bool isOrphaned() const override { return !_owner; }

private:
    struct Track {
        std::string property;
        /// NaN where the target's value counts.
        double givenStart;
        double start;
        double end;
    };

    Track& trackOf(std::string_view property);
    double ratioAt(double time) const;
    void showGivenStarts();
    void show(double ratio);

    Weak<const Object> _owner;
    Weak<Tweenable> _target;
    std::vector<Track> _tracks;
    double _duration;
    Easing _ease;
    int _repeat;
    bool _yoyo;
    bool _hasStarted = false;
};

} // namespace platform
