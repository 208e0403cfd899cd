#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Tweenable.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

/// Something that a juggler moves through time. If it is an `EventDispatcher` too, it leaves its juggler by
/// dispatching `Event::REMOVE_FROM_JUGGLER`.
class IAnimatable : public virtual Object {
public:
    virtual void advanceTime(double seconds) = 0;
};

/// Calls a function after a delay on a juggler's time, unless its owner is gone by then.
class DelayedCall : public EventDispatcher, public IAnimatable {
public:
    DelayedCall(const Object* owner, double delay, std::function<void()> call);

    void advanceTime(double seconds) override;
    bool isComplete() const { return _isComplete; }

    /// How many calls are still to come; 0 repeats for ever.
    int repeatCount = 1;

private:
    Weak<const Object> _owner;
    std::function<void()> _call;
    double _delay;
    double _time = 0;
    bool _isComplete = false;
};

/// An animation clock: it owns what is added to it and advances it in order. What is added during an advance starts
/// with the next one; what one object throws is reported as uncaught and does not hold up the others.
class Juggler : public IAnimatable {
public:
    /// Adding an object twice adds it once.
    void add(IAnimatable* object);
    void remove(IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    void removeTweens(const Tweenable* target);
    bool containsTweens(const Tweenable* target) const;
    bool isEmpty() const { return std::ranges::none_of(_objects, &Ref<IAnimatable>::get); }
    virtual void purge();

    DelayedCall* delayCall(const Object* owner, double delay, std::function<void()> call);

    void advanceTime(double seconds) override;
    double elapsedTime() const { return _elapsedTime; }

private:
    void onRemoveRequested(Event& event);

    std::vector<Ref<IAnimatable>> _objects;
    double _elapsedTime = 0;
    int _advanceDepth = 0;
};

} // namespace platform
