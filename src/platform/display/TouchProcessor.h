#pragma once

#include "platform/display/Touch.h"

#include <deque>

namespace platform {

/// Turns what fingers, the mouse and bound keys do into touch events on a stage. Input waits in a queue until the
/// next frame, and none of it is merged away: a press and its release within one frame are two events.
class TouchProcessor {
public:
    /// The identifier of the mouse, the only pointer that hovers.
    static constexpr int MOUSE = 0;

    explicit TouchProcessor(Stage* stage) : _stage(stage) {}

    /// `phase` is `Began`, `Moved` or `Ended`; a mouse that moves with its button up hovers.
    void enqueue(int id, TouchPhase phase, Point position);
    void enqueueKey(std::uint32_t key, bool isDown);
    void turnWheel(Point position, double notches);

    /// Delivers the queue. `time` is the touches' time stamp.
    void process(double time);
    /// Drops the queue and ends every touch as cancelled.
    void cancelAll();

private:
    struct Input {
        int id;
        TouchPhase phase;
        Point position;
    };
    struct Tap {
        Point position;
        double time;
        int count;
    };

    /// False when the input means nothing, such as the release of a finger that is not down.
    bool apply(Input input);
    bool locateKeyTouch(Input& input) const;
    void retarget(Touch& touch);
    int countTap(Point position);
    void deliver();
    Touch* find(int id);

    Weak<Stage> _stage;
    std::deque<Input> _queue;
    std::vector<Touch> _touches;
    /// The objects that the next event starts from.
    std::vector<Weak<DisplayObject>> _changedTargets;
    std::vector<Tap> _recentTaps;
    double _time = 0;
};

} // namespace platform
