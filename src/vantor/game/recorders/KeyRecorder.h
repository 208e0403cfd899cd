#pragma once

#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/recorders/IKeyRecorder.h"
#include "vantor/game/recorders/PressCombination.h"

#include <map>

namespace vantor {

/// Keeps the keys pressed and released since the last step, and a short history of key events. Its update ends the
/// step, so it belongs among a script's complete cycles.
class KeyRecorder : public LeafCycle, public virtual IKeyRecorder {
public:
    /// How many snapshots outlast a step.
    static inline int MAX_KEY_RECORD = 20;

    explicit KeyRecorder(ITimer* timer);

    IKeyRecorder* recordInput(std::uint32_t keycode) override;
    IKeyRecorder* recordCombo(std::uint32_t comboKeycode, const std::vector<std::uint32_t>& keycodeCombination,
                              double pressDuration = 0.3) override;

    void addController(IController* controller) override;
    bool hasAnyConnection() const override;
    bool hasAllConnection() const override;
    void connect() override;
    void disconnect(bool autoRelease = true) override;

    void keyDown(std::uint32_t keycode) override;
    void keyUp(std::uint32_t keycode) override;
    void keyUpAll() override;

    bool isPressed(std::uint32_t keycode) const override { return _pressInFrame & keyOf(keycode).bit; }
    bool isHold(std::uint32_t keycode) const override { return _keySequence.back().press & keyOf(keycode).bit; }
    bool isHoldShorter(std::uint32_t keycode1, std::uint32_t keycode2) const override;
    bool isPressedOrHold(std::uint32_t keycode) const override { return isPressed(keycode) || isHold(keycode); }
    bool isHoldingFor(double minDuration, std::uint32_t keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, std::uint32_t keycode) const override;
    bool isReleased(std::uint32_t keycode) const override { return _releaseInFrame & keyOf(keycode).bit; }
    const KeyHistory& history() const { return _keySequence; }

    /// Every call starts the history afresh.
    void init() override;
    void reset(std::string_view type = {}) override;
    bool update() override;
    bool destroy(bool validateDispose = false) override;

protected:
    Ref<ITimer> _timer;

private:
    struct Key {
        /// 0 for a keycode that is not recorded.
        std::uint32_t bit = 0;
        bool isDown = false;
        double pressTimeStamp = 0;
        double lastHoldDuration = 0;
    };

    Key keyOf(std::uint32_t keycode) const;
    void useUpBit();
    void restartHistory();
    void appendSnapshot(std::uint32_t downBits, std::uint32_t upBits);
    void release(std::uint32_t bit);
    void detectCombination();

    std::uint32_t _keyBit = 1;
    std::uint32_t _pressInFrame = 0;
    std::uint32_t _releaseInFrame = 0;
    std::map<std::uint32_t, Key> _keys;
    /// Never empty.
    KeyHistory _keySequence;
    std::size_t _lastProcessedIndex = 0;
    std::vector<Ref<IKeyCombination>> _keyCombinations;
    std::vector<Weak<IController>> _controllers;
};

} // namespace vantor
