#pragma once

#include "vantor/game/recorders/BaseKey.h"

namespace vantor {

/// A pattern of key events that fires a key of its own.
class IKeyCombination : public virtual Object {
public:
    virtual std::uint32_t keycode() const = 0;
    virtual std::uint32_t keyBit() const = 0;
    /// Whether the newest event completes the pattern.
    virtual bool matchCombo(const KeyHistory& history) const = 0;
};

/// Keys that go down one after another, with no other key going down between them.
class PressCombination : public IKeyCombination {
public:
    /// `pressCombination` holds the keys' bits, and `pressDuration` is the most seconds between two of them.
    PressCombination(std::uint32_t keycode, std::uint32_t keyBit, std::vector<std::uint32_t> pressCombination,
                     double pressDuration = 0.25);

    std::uint32_t keycode() const override { return _keycode; }
    std::uint32_t keyBit() const override { return _keyBit; }
    bool matchCombo(const KeyHistory& history) const override;

private:
    std::uint32_t _keycode;
    std::uint32_t _keyBit;
    std::vector<std::uint32_t> _pressCombination;
    double _pressDuration;
};

} // namespace vantor
