/*
 * Derives an achievement row's lock state and progress text from a step count and its maximum.
 */
#include "vantor/data/lists/AchievementListItemData.h"

#include "vantor/display/InterfaceTexts.h"

namespace vantor {

AchievementListItemData::AchievementListItemData(std::string achievementID, Texture* texture, const UiText& label,
                                                 std::string description)
    : DescriptiveListItemData(texture, label, std::move(description)), _achievementID(std::move(achievementID)) {}

void AchievementListItemData::setAddSteps(std::int32_t steps) {
    if (steps != _addSteps) {
        // The limit is the maximum of this moment, so `setMaxSteps` has to come first: under the
        // initial maximum of 1, a count of 30 is stored as 1.
        _addSteps = std::min(steps, _maxSteps);
    }
}

std::string AchievementListItemData::description() const {
    // Below this check 0 <= `_addSteps` < `_maxSteps` holds, so the divisor cannot be zero; 2 of 3
    // steps give 66.
    if (isUnlocked()) {
        return _description;
    }
    // In whole numbers, since 29 / 100.0 * 100 falls a hair short of 29.
    const std::int64_t percent = std::int64_t{_addSteps} * 100 / _maxSteps;
    return fmt::format("{} [{} {}%]", _description, InterfaceTexts::_LOCALE_LABEL_COMPLETION(), percent);
}

} // namespace vantor
