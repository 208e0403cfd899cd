/*
 * Builds, checks and serialises the stored profile. The constructor adds six named children, so a
 * new profile is whole from the start, while one read from storage may not be and is checked with
 * `isWhole()`.
 */
#include "cadenzo/data/slots/GroupPlayerSlotData.h"

namespace cadenzo {

namespace {

// Used for both writing and reading; renaming it would lose the value in existing profiles.
constexpr const char* ENERGY_TIME_MEMBER = "_lastEnergyServerTimeUTC";

} // namespace

GroupPlayerSlotData::GroupPlayerSlotData(std::int32_t slotID) : LBaseGroupSlotData({}, slotID) {
    for (const char* key : {EXP, COIN, ENERGY, GIFT}) {
        addChild(make<LGroupConsumableData>(key));
    }
    for (const char* key : {GIFT_RECIEVE_DATE, QUEST_COMPLETE_DATES}) {
        addChild(make<LActionDateSlotData>(key));
    }
}

bool GroupPlayerSlotData::isWhole() {
    return getExp() && getCoin() && getEnergy() && getGift() && getGiftRecieveDates() && getQuestCompleteDates();
}

Value::Map GroupPlayerSlotData::members() const {
    Value::Map members = LBaseGroupSlotData::members();
    members[ENERGY_TIME_MEMBER] = _lastEnergyServerTimeUTC;
    return members;
}

void GroupPlayerSlotData::setMembers(const Value& members) {
    LBaseGroupSlotData::setMembers(members);
    _lastEnergyServerTimeUTC = members[ENERGY_TIME_MEMBER].toNumber();
}

} // namespace cadenzo
