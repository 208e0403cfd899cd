/*
 * Walks the key history from the newest event back, comparing each new press with the combination
 * from its last key to its first.
 */
#include "vantor/game/recorders/PressCombination.h"

namespace vantor {

PressCombination::PressCombination(std::uint32_t keycode, std::uint32_t keyBit,
                                   std::vector<std::uint32_t> pressCombination, double pressDuration)
    : _keycode(keycode), _keyBit(keyBit), _pressCombination(std::move(pressCombination)),
      _pressDuration(pressDuration) {}

bool PressCombination::matchCombo(const KeyHistory& history) const {
    constexpr std::size_t SHORTEST_HISTORY = 4;
    if (history.size() < SHORTEST_HISTORY || _pressCombination.empty()) {
        return false;
    }
    double gap = 0;
    auto expected = _pressCombination.rbegin();
    for (std::size_t i = history.size() - 1; i > 0; --i) {
        const BaseKey& key = history[i];
        if (key.release & _keyBit) {
            return false; // The presses before an earlier firing are used up.
        }
        // Only bits absent from the snapshot before count, so keys still held are not taken for
        // new presses.
        const std::uint32_t newPresses = key.press & ~history[i - 1].press;
        if (newPresses == 0) {
            gap += key.deltaTime;
            continue;
        }
        if (newPresses != *expected || gap > _pressDuration) {
            return false;
        }
        if (++expected == _pressCombination.rend()) {
            return true;
        }
        // Restarts with the time before this press; key-ups further back add theirs. With A down
        // at 0, up at 0.1 and B down at 0.25, the gap is 0.15 + 0.1.
        gap = key.deltaTime;
    }
    return false;
}

} // namespace vantor
