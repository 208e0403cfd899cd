#pragma once

#include "vantor/data/lists/DescriptiveListItemData.h"

namespace vantor {

/// An achievement and the steps made towards it. While it is locked, its description ends in the percentage done.
class AchievementListItemData : public DescriptiveListItemData {
public:
    AchievementListItemData(std::string achievementID, Texture* texture, const UiText& label, std::string description);

    const std::string& achievementID() const { return _achievementID; }
    /// The steps done, at most `maxSteps` when written. A negative count stands for unlocked.
    std::int32_t addSteps() const { return _addSteps; }
    void setAddSteps(std::int32_t steps);
    std::int32_t maxSteps() const { return _maxSteps; }
    void setMaxSteps(std::int32_t steps) { _maxSteps = steps; }

    bool isUnlocked() const override { return _addSteps < 0 || _addSteps >= _maxSteps; }
    std::string description() const override;

private:
    std::string _achievementID;
    std::int32_t _addSteps = 0;
    std::int32_t _maxSteps = 1;
};

} // namespace vantor
