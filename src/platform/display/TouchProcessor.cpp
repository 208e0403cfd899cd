/*
 * Queues pointer and key input, turns it into touch states and tells the display objects
 * concerned. `process` drains the queue through `apply`, which updates `_touches` and notes
 * targets in `_changedTargets`. `deliver` then empties that list and sends a snapshot of the
 * touches to each target and up through its parents, until a handler stops it. `cancelAll` ends
 * the touches through the same delivery. The wheel skips the queue and reaches the object under
 * the pointer at once.
 */
#include "platform/display/TouchProcessor.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {
namespace {

/// A key's touch has the key's code plus this as its identifier.
constexpr int FIRST_KEY_TOUCH = 1 << 16;
constexpr double MULTI_TAP_SECONDS = 0.3;
constexpr double MULTI_TAP_DISTANCE = 25;

} // namespace

void TouchProcessor::enqueue(int id, TouchPhase phase, Point position) {
    // Only the newest of a run of moves matters.
    if (phase == TouchPhase::Moved && !_queue.empty() && _queue.back().id == id && _queue.back().phase == phase) {
        _queue.pop_back();
    }
    _queue.push_back({id, phase, position});
}

void TouchProcessor::enqueueKey(std::uint32_t key, bool isDown) {
    enqueue(FIRST_KEY_TOUCH + static_cast<int>(key), isDown ? TouchPhase::Began : TouchPhase::Ended, {});
}

void TouchProcessor::turnWheel(Point position, double notches) {
    if (DisplayObject* target = _stage->hitTest(position, true)) {
        WheelEvent event(position, notches);
        guarded([&] { target->dispatchEvent(event); });
    }
}

void TouchProcessor::process(double time) {
    _time = time;
    std::vector<int> changed;
    while (!_queue.empty()) {
        // One event carries the changes of several fingers, but only one change of each.
        if (std::ranges::count(changed, _queue.front().id) > 0) {
            // The input stays at the front and is applied in the next turn, after the earlier
            // change has gone out. A press, move and release of one finger thus make three events.
            changed.clear();
            deliver();
            continue;
        }
        const Input input = _queue.front();
        _queue.pop_front();
        if (apply(input)) {
            changed.push_back(input.id);
        }
    }
    deliver();
}

void TouchProcessor::cancelAll() {
    _queue.clear();
    for (Touch& touch : _touches) {
        _changedTargets.push_back(touch.target);
        if (touch.phase == TouchPhase::Hover) {
            touch.target = nullptr;
        }
        touch.phase = TouchPhase::Ended;
        touch.isCancelled = true;
    }
    deliver();
}

bool TouchProcessor::apply(Input input) {
    Touch* touch = find(input.id);
    const bool isDown = touch && touch->phase != TouchPhase::Hover;
    if (input.phase == TouchPhase::Moved && !isDown && input.id == MOUSE) {
        input.phase = TouchPhase::Hover;
    }
    const bool isStart = input.phase == TouchPhase::Began || input.phase == TouchPhase::Hover;
    // A start needs a touch that is not down, a move or release one that is. A repeated press of a
    // held key therefore ends here.
    if (isStart == isDown || (input.id >= FIRST_KEY_TOUCH && !locateKeyTouch(input))) {
        return false;
    }
    if (!touch) {
        touch = &_touches.emplace_back(Touch{.id = input.id, .globalX = input.position.x, .globalY = input.position.y});
    }
    touch->phase = input.phase;
    touch->previousGlobalX = std::exchange(touch->globalX, input.position.x);
    touch->previousGlobalY = std::exchange(touch->globalY, input.position.y);
    touch->timestamp = _time;
    if (input.phase == TouchPhase::Began) {
        touch->tapCount = countTap(input.position);
    }
    // Moves and releases keep the target the touch began on, wherever the finger goes; hovering
    // looks for a new one each time.
    if (isStart) {
        retarget(*touch);
    }
    _changedTargets.push_back(touch->target);
    return true;
}

bool TouchProcessor::locateKeyTouch(Input& input) const {
    if (const auto held = std::ranges::find(_touches, input.id, &Touch::id); held != _touches.end()) {
        input.position = {held->globalX, held->globalY};
        return true;
    }
    const Rectangle screen{0, 0, _stage->stageWidth(), _stage->stageHeight()};
    for (const DisplayObject* object : _stage->objectsBoundTo(input.id - FIRST_KEY_TOUCH)) {
        // Aims at the middle of the part on screen: on a stage 1000 wide, an object from 900 to
        // 1100 is touched at 950. The hit test then checks that a touch there would reach the
        // object; otherwise the next one is tried.
        input.position = object->getBounds(_stage).intersection(screen).center();
        if (Touch{.target = _stage->hitTest(input.position, true)}.isTouching(object)) {
            return true;
        }
    }
    return false;
}

void TouchProcessor::retarget(Touch& touch) {
    DisplayObject* target = _stage->hitTest({touch.globalX, touch.globalY}, true);
    if (touch.target && touch.target != target) {
        _changedTargets.push_back(touch.target);
    }
    touch.target = target;
}

int TouchProcessor::countTap(Point position) {
    std::erase_if(_recentTaps, [this](const Tap& tap) { return _time - tap.time > MULTI_TAP_SECONDS; });
    for (Tap& tap : _recentTaps) {
        if ((tap.position - position).length() <= MULTI_TAP_DISTANCE) {
            // The tap moves on to the newest place and time, so presses at 0, 0.25 and 0.5 seconds
            // count 1, 2 and 3, though the last comes over 0.3 seconds after the first.
            tap = {position, _time, tap.count + 1};
            return tap.count;
        }
    }
    return _recentTaps.emplace_back(Tap{position, _time, 1}).count;
}

void TouchProcessor::deliver() {
    // A touch over nothing adds a null entry, so its phase still advances below although its chain
    // stays empty.
    if (_changedTargets.empty()) {
        return;
    }
    std::vector<std::vector<DisplayObject*>> chains;
    for (DisplayObject* target : std::exchange(_changedTargets, {})) {
        for (chains.emplace_back(); target; target = target->parent()) {
            chains.back().push_back(target);
        }
    }
    // Handlers get a copy, so that nothing they set off can change the touches under them.
    const std::vector<Touch> touches = _touches;
    // The copy above keeps the phases to be told now. Here they are settled before handlers run,
    // so the next event does not report them again.
    for (Touch& touch : _touches) {
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            touch.phase = TouchPhase::Stationary;
        }
    }
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });

    std::vector<DisplayObject*> reached;
    for (const auto& chain : chains) {
        TouchEvent event(touches);
        for (std::size_t i = 0; i < chain.size() && !event.isPropagationStopped(); ++i) {
            // Two fingers on siblings share a parent, which hears once, through the first chain to
            // get that far. Each chain has its own event, so stopping one does not stop the other.
            if (std::ranges::count(reached, chain[i]) == 0) {
                reached.push_back(chain[i]);
                event.target = chain.front();
                chain[i]->dispatchGuarded(event);
            }
        }
    }
}

Touch* TouchProcessor::find(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

} // namespace platform
