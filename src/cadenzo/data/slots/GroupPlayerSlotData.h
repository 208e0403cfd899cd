#pragma once

#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "vantor/data/local/LGroupConsumableData.h"

namespace cadenzo {

/// The player's profile as it is stored. `PlayerProxy` is the way to change it.
class GroupPlayerSlotData : public LBaseGroupSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Group Player Slot Data";
    static constexpr const char* EXP = "LExp";
    static constexpr const char* COIN = "LCoin";
    static constexpr const char* ENERGY = "LEnergy";
    static constexpr const char* GIFT = "LGift";
    static constexpr const char* GIFT_RECIEVE_DATE = "LGiftRecieveDate";
    static constexpr const char* QUEST_COMPLETE_DATES = "LQuestCompleteDates";
    static constexpr int MAX_QUEST = 3;

    explicit GroupPlayerSlotData(std::int32_t slotID = UNDEFINED_SLOT_ID);

    LGroupConsumableData* getExp() { return child<LGroupConsumableData>(EXP); }
    /// The energy that the player sees and spends.
    LGroupConsumableData* getCoin() { return child<LGroupConsumableData>(COIN); }
    /// A second energy counter, which nothing fills or spends.
    LGroupConsumableData* getEnergy() { return child<LGroupConsumableData>(ENERGY); }
    LGroupConsumableData* getGift() { return child<LGroupConsumableData>(GIFT); }
    /// The days on which the daily rewards were taken.
    LActionDateSlotData* getGiftRecieveDates() { return child<LActionDateSlotData>(GIFT_RECIEVE_DATE); }
    LActionDateSlotData* getQuestCompleteDates() { return child<LActionDateSlotData>(QUEST_COMPLETE_DATES); }
    /// False for a stored profile that lacks one of the six.
    bool isWhole();

    ClassAlias classAlias() const override { return ClassAlias::of<GroupPlayerSlotData>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

    double _lastEnergyServerTimeUTC = 0;

private:
    template <class T>
    T* child(const char* key) {
        return hasChild(key) ? as<T>(getChild(key)) : nullptr;
    }
};

} // namespace cadenzo
