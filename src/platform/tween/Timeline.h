#pragma once

#include "platform/tween/Animation.h"

#include <initializer_list>
#include <vector>

namespace platform {

/// Times closer than this are the same time: sums of steps miss their mark by a hair.
inline constexpr double TIME_TOLERANCE = 1e-9;

/// Plays animations as one, each at its own place in time. Where two write the same property, the one added later wins.
/// A timeline that has finished plays on when more is added to it.
class Timeline : public Animation {
public:
    explicit Timeline(double delay = 0, bool useFrames = false) : Animation(delay, useFrames) {}

    /// The animation starts at `time` plus its own delay.
    Timeline* insert(Animation* animation, double time = 0);
    /// At the present end.
    Timeline* append(Animation* animation) { return insert(animation, totalDuration()); }
    /// All of them at the present end, so that they play side by side.
    Timeline* appendMultiple(const std::vector<Ref<Animation>>& animations);

    double totalDuration() const override;

protected:
    void draw(double time) override;
    void rewind() override;
    virtual bool isRoot() const { return false; }

private:
    friend class Animation;
    friend class RootTimeline;

    void place(Animation* animation, double startTime);
    void remove(Animation* animation);

    /// A removal leaves a gap, which the next `draw` closes.
    std::vector<Ref<Animation>> _children;
};

} // namespace platform
