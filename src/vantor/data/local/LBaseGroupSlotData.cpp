/*
 * Keeps a list of child slots with distinct keys and saves, loads and merges them as one slot.
 * Lookups go through `findChild`; `getChild` goes on to `childFactory` when nothing is found, so
 * asking for a child can add one. The revision state is spread over the group's own flag and those
 * of its children.
 */
#include "vantor/data/local/LBaseGroupSlotData.h"

#include <algorithm>

namespace vantor {

LBaseGroupSlotData::LBaseGroupSlotData(std::string key, int32_t slotID, const DataList& dataList)
    : LBaseSlotData(std::move(key), slotID) {
    // A group built with children starts out unsaved, because `addChild` clears the flag; an empty
    // one keeps the initial saved state.
    for (const auto& item : dataList) {
        addChild(item);
    }
}

IGameCenterSlotData* LBaseGroupSlotData::getChild(const std::string& key) {
    IGameCenterSlotData* child = findChild(key);
    // The factory's result is returned without being stored here, so the factory itself has to add
    // it.
    return child ? child : childFactory(key);
}

void LBaseGroupSlotData::addChild(IGameCenterSlotData* item) {
    if (hasChild(item->key())) {
        throw Error("Duplicated Data ID: " + item->key());
    }
    // The child needs a number other than `UNDEFINED_SLOT_ID`, or `slotID()` would throw when its
    // members are written.
    item->setSlotID(CHILD_SLOT_ID);
    _dataList.emplace_back(item);
    setRevisionUnsaved();
}

bool LBaseGroupSlotData::hasSavedRevision() const {
    // A child that changes clears only its own flag, so the children have to be asked too.
    return LBaseSlotData::hasSavedRevision() &&
           std::ranges::all_of(_dataList, [](const auto& child) { return child->hasSavedRevision(); });
}

void LBaseGroupSlotData::setRevisionSaved() {
    for (const auto& child : _dataList) {
        child->setRevisionSaved();
    }
    LBaseSlotData::setRevisionSaved();
}

IGameCenterSlotData* LBaseGroupSlotData::syncWith(IGameCenterSlotData* serverData) {
    auto* server = as<LBaseGroupSlotData>(serverData);
    if (!server) {
        return this;
    }
    // The result of each merge is dropped, so a child's `syncWith` has to update both copies in
    // place. `getChild` lets the server's group make a child that it lacks.
    for (const auto& child : _dataList) {
        child->syncWith(server->getChild(child->key()));
    }
    // What remains are keys that only the server had. The new child goes into this group's list,
    // not the one being walked, so the loop's iterators stay valid.
    for (const auto& serverChild : server->_dataList) {
        if (!hasChild(serverChild->key())) {
            serverChild->syncWith(getChild(serverChild->key()));
        }
    }
    return this;
}

Value::Map LBaseGroupSlotData::members() const {
    Value::Map members = LBaseSlotData::members();
    members["_dataList"] = Value::Array(_dataList.begin(), _dataList.end());
    return members;
}

void LBaseGroupSlotData::setMembers(const Value& members) {
    LBaseSlotData::setMembers(members);
    _dataList.clear();
    for (const Value& item : members["_dataList"].array()) {
        auto* child = item.object<IGameCenterSlotData>();
        if (!child) {
            // Going on without the child would lose it at the next save.
            throw IOError("A group holds a slot of an unknown class.");
        }
        // Appended directly, since `addChild` would mark the group just loaded as unsaved.
        _dataList.emplace_back(child);
    }
}

IGameCenterSlotData* LBaseGroupSlotData::childFactory(const std::string&) {
    throw Error("Must override to auto generate new slot data.");
}

IGameCenterSlotData* LBaseGroupSlotData::findChild(const std::string& key) const {
    const auto found = std::ranges::find_if(_dataList, [&](const auto& child) { return child->key() == key; });
    return found == _dataList.end() ? nullptr : found->get();
}

} // namespace vantor
