#pragma once

#include "platform/tween/Juggler.h"
#include "vantor/game/cycle/ICycle.h"

namespace vantor {

/// A juggler that hangs on another one only while it is activated. It also has a queue, from which it releases one
/// batch of animations whenever it has nothing else to play.
class GameJuggler : public Juggler, public virtual IActivate {
public:
    /// The queue's entry that ends a batch.
    static constexpr std::nullptr_t END_OF_ANIMATIONS = nullptr;

    explicit GameJuggler(Juggler* jugglerOnActivated = nullptr, bool defaultActivate = false);

    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override;
    bool isBusy() const { return !isEmpty(); }
    bool hasPending() const { return !_pendingAnimations.empty(); }

    /// What is no `IAnimatable` is dropped when its turn comes.
    void pushAnimation(Object* animation) { _pendingAnimations.emplace_back(animation); }
    /// Calls `func` `delay` seconds after its batch is released.
    template <class F, class... Args>
    void pushFunction(F func, double delay = 0, Args... args) {
        pushAnimation(make<DelayedCall>(this, delay, std::bind_front(std::move(func), std::move(args)...)));
    }
    void setBreakPoint() { pushAnimation(END_OF_ANIMATIONS); }

    void advanceTime(double seconds) override;

private:
    void releaseBatch();

    Weak<Juggler> _juggler;
    bool _isActivated = false;
    std::vector<Ref<Object>> _pendingAnimations;
};

/// Puts `object` on the juggler or takes it off; without a juggler it does nothing.
void setOnJuggler(Juggler* juggler, IAnimatable* object, bool isOn);

} // namespace vantor
