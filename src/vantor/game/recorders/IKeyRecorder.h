#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <vector>

namespace vantor {

class IController;

/// Turns key events, which come at any time, into the state of game keys that a step can ask about.
/// Every question about a keycode that is not recorded is answered with false.
class IKeyRecorder : public virtual ICycle {
public:
    /// Gives the keycode the next of 31 bits; throws when they are used up.
    virtual IKeyRecorder* recordInput(std::uint32_t keycode) = 0;
    /// `comboKeycode` is reported as released when the recorded keys of `keycodeCombination` have gone down in that
    /// order, at most `pressDuration` seconds apart.
    virtual IKeyRecorder* recordCombo(std::uint32_t comboKeycode, const std::vector<std::uint32_t>& keycodeCombination,
                                      double pressDuration = 0.3) = 0;

    virtual void addController(IController* controller) = 0;
    virtual bool hasAnyConnection() const = 0;
    virtual bool hasAllConnection() const = 0;
    virtual void reset(std::string_view type = {}) = 0;
    virtual void connect() = 0;
    /// Forgets this step's presses and releases; with `autoRelease`, the next step sees the held keys released.
    virtual void disconnect(bool autoRelease = true) = 0;

    virtual void keyDown(std::uint32_t keycode) = 0;
    /// The key need not be down: a lone key-up is how a one-shot input reports itself.
    virtual void keyUp(std::uint32_t keycode) = 0;
    virtual void keyUpAll() = 0;

    /// The key went down since the last step, even if it is up again.
    virtual bool isPressed(std::uint32_t keycode) const = 0;
    virtual bool isHold(std::uint32_t keycode) const = 0;
    /// The first key is held, and the second is either not held or went down before it.
    virtual bool isHoldShorter(std::uint32_t keycode1, std::uint32_t keycode2) const = 0;
    virtual bool isPressedOrHold(std::uint32_t keycode) const = 0;
    /// Key events of this step end an unbroken hold of at least `minDuration` seconds.
    virtual bool isHoldingFor(double minDuration, std::uint32_t keycode) const = 0;
    /// The key went up since the last step, after having been down for at least `minDuration` seconds.
    virtual bool isHoldAndReleasedFor(double minDuration, std::uint32_t keycode) const = 0;
    /// The key went up since the last step.
    virtual bool isReleased(std::uint32_t keycode) const = 0;
};

} // namespace vantor
