#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/data/local/LBaseSlotData.h"

namespace cadenzo {

/// The moments at which the player did something that counts once a day. They are local times in seconds, so that a
/// day runs from the player's midnight to the next. It is saved with the profile, never by itself.
class LActionDateSlotData : public LBaseSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Action Date Slot Data";
    static constexpr double NUM_SECONDS_PER_DAY = 86400;

    using LBaseSlotData::LBaseSlotData;

    /// The days from the given time to the oldest entry: -3 for three days earlier, and 0 without entries.
    std::int32_t getLongestOffset(double estimateLocalTime) const;
    /// The entries on the day that lies `offset` days after the given time's.
    unsigned getNumActionsWith(double estimateLocalTime, std::int32_t offset) const;
    /// Keeps only the newest `maxLen` entries.
    void addLocalTime(double estimateLocalTime, std::size_t maxLen);
    void removeLastLocalTIme();

    /// Days belong to this device: nothing is merged.
    IGameCenterSlotData* syncWith(IGameCenterSlotData* /*serverData*/) override { return this; }

    ClassAlias classAlias() const override { return ClassAlias::of<LActionDateSlotData>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

    /// Oldest first.
    std::vector<double> _actionLocalTimes;
};

} // namespace cadenzo
