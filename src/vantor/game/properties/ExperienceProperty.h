#pragma once

#include "vantor/game/properties/DelayNumericProperty.h"

namespace vantor {

/// Follows a delayed experience value through a table of levels. Its bounds are always those of the present level, so
/// `offset` is the experience within the level and `rangeMax` the level's span. It needs at least one level.
class ExperienceProperty : public DelayNumericProperty {
public:
    ExperienceProperty(INumericProperty* expTarget, INumericProperty* delayedExp, INumericProperty* lvlTarget = nullptr,
                       std::string_view targetPropertyName = "value");

    /// Appends a level that takes `offsetExpGain` experience.
    ExperienceProperty* addLevel(double offsetExpGain);
    std::uint32_t calculateLevel(double expValue) const;
    /// Takes the bounds of the level that `expValue` lies in.
    void setSubvaluesWith(double expValue);
    /// Jumps to the level of `expValue` without a level-up; the shown experience then runs up from the level's start.
    void setLevelAndExp(double expValue);

    /// Also caps the level and the experience at the end of the table.
    void init() override;

    /// Called once for an update that reaches a new level, however many levels it crossed.
    std::function<void()> onNextLevelFunc;

protected:
    void moveTo(double next) override;

private:
    std::size_t levelIndex(double expValue) const;
    /// Answers whether that is a level-up.
    bool moveLevelTo(double expValue);

    Ref<INumericProperty> _expTarget;
    Ref<INumericProperty> _lvlTarget;
    std::vector<double> _cumulateExpGain;
};

} // namespace vantor
