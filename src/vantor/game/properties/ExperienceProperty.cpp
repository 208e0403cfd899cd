/*
 * Follows a delayed experience value through a table of running totals, one for each level. While
 * the value stays below the current maximum it just moves; on reaching it, `moveTo` updates the
 * level and takes the next range from the table. Levels must be added before `init`, which throws
 * on an empty table.
 */
#include "vantor/game/properties/ExperienceProperty.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {
namespace {

void capAt(INumericProperty& property, double maximum) {
    property.setMaximum(maximum);
    property.setCeiling(property.maximum());
}

} // namespace

ExperienceProperty::ExperienceProperty(INumericProperty* expTarget, INumericProperty* delayedExp,
                                       INumericProperty* lvlTarget, std::string_view targetPropertyName)
    : DelayNumericProperty(delayedExp, targetPropertyName, UNBOUNDED, UNBOUNDED), _expTarget(expTarget),
      _lvlTarget(lvlTarget) {}

ExperienceProperty* ExperienceProperty::addLevel(double offsetExpGain) {
    // Takes the gain of one level, not a total: adding 100 and then 200 stores 100 and 300.
    _cumulateExpGain.push_back((_cumulateExpGain.empty() ? 0 : _cumulateExpGain.back()) + offsetExpGain);
    return this;
}

std::size_t ExperienceProperty::levelIndex(double expValue) const {
    std::size_t index = 0;
    // A threshold belongs to the level after it: with 100 and 300, 99 gives index 0 and 100 gives
    // 1. The last index is never passed, so 300 still gives 1.
    while (index + 1 < _cumulateExpGain.size() && !(_cumulateExpGain[index] > expValue)) {
        ++index;
    }
    return index;
}

std::uint32_t ExperienceProperty::calculateLevel(double expValue) const {
    const std::uint32_t firstLevel = _lvlTarget ? toUint32(_lvlTarget->minimum()) : 0;
    return firstLevel + static_cast<std::uint32_t>(levelIndex(expValue));
}

void ExperienceProperty::setSubvaluesWith(double expValue) {
    const std::size_t index = levelIndex(expValue);
    const double end = _cumulateExpGain.at(index);
    setSubvalues(index > 0 ? _cumulateExpGain[index - 1] : 0, end, end);
}

void ExperienceProperty::setLevelAndExp(double expValue) {
    moveLevelTo(expValue);
    setSubvaluesWith(expValue);
    // The delayed experience goes to the start of the level while the real one gets the full
    // value. `onNextLevelFunc` is not called on this path.
    _target->setValue(minimum());
    _expTarget->setValue(expValue);
}

void ExperienceProperty::init() {
    DelayNumericProperty::init();
    const std::size_t lastIndex = _cumulateExpGain.size() - 1;
    const double lastThreshold = _cumulateExpGain.at(lastIndex);
    if (_lvlTarget) {
        capAt(*_lvlTarget, _lvlTarget->minimum() + static_cast<double>(lastIndex));
    }
    capAt(*_expTarget, lastThreshold);
}

void ExperienceProperty::moveTo(double next) {
    if (next < maximum()) {
        setValue(next);
        return;
    }
    // The callback comes last, so it sees the new level, range and value. It runs once even if
    // several levels are passed.
    const bool isLevelUp = moveLevelTo(next);
    setSubvaluesWith(next);
    setValue(next);
    if (isLevelUp) {
        callIfSet(onNextLevelFunc);
    }
}

bool ExperienceProperty::moveLevelTo(double expValue) {
    if (!_lvlTarget) {
        // Without a level property there is nothing to compare, so reaching the maximum counts as
        // a level gained.
        return true;
    }
    const int oldLevel = toInt32(_lvlTarget->value());
    _lvlTarget->setValue(calculateLevel(expValue));
    return _lvlTarget->value() != oldLevel;
}

} // namespace vantor
