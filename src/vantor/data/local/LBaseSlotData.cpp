/*
 * Stores a slot's key, number and revision flag and converts them to and from named members.
 */
#include "vantor/data/local/LBaseSlotData.h"

namespace vantor {

LBaseSlotData::LBaseSlotData(std::string key, int32_t slotID) : _slotID(slotID), _key(std::move(key)) {}

int32_t LBaseSlotData::slotID() const {
    if (_slotID == UNDEFINED_SLOT_ID) {
        throw Error("Remember to set the Slot ID");
    }
    return _slotID;
}

IGameCenterSlotData* LBaseSlotData::syncWith(IGameCenterSlotData*) {
    throw Error("Remember to override syncWith function.");
}

Value::Map LBaseSlotData::members() const {
    // The number is read through `slotID()`, so writing a slot that still has `UNDEFINED_SLOT_ID`
    // throws. The -2 of a child slot passes.
    return {{"_slotID", slotID()}, {"_key", _key}, {"_hasSavedRevision", _hasSavedRevision}};
}

void LBaseSlotData::setMembers(const Value& members) {
    _slotID = members["_slotID"].toInt();
    _key = members["_key"].toText();
    // The flag comes from the stored data as well, so loading alone does not mark the slot as
    // changed.
    _hasSavedRevision = members["_hasSavedRevision"].toBool();
}

} // namespace vantor
