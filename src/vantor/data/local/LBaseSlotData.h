#pragma once

#include "vantor/data/local/ILocalData.h"

namespace vantor {

/// The base of saved slots: a key, a slot number and the revision flag.
class LBaseSlotData : public IGameCenterSlotData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Base Slot Data";
    static constexpr int32_t UNDEFINED_SLOT_ID = -1;
    static constexpr int32_t CHILD_SLOT_ID = -2;

    explicit LBaseSlotData(std::string key = {}, int32_t slotID = UNDEFINED_SLOT_ID);

    const std::string& key() const override { return _key; }
    /// Throws until the slot has been given a number; it cannot be saved before that.
    int32_t slotID() const override;
    void setSlotID(int32_t slotID) override { _slotID = slotID; }

    bool hasSavedRevision() const override { return _hasSavedRevision; }
    void setRevisionSaved() override { _hasSavedRevision = true; }
    void setRevisionUnsaved() override { _hasSavedRevision = false; }

    /// Throws; slots that can be merged override it.
    IGameCenterSlotData* syncWith(IGameCenterSlotData* serverData) override;

    ClassAlias classAlias() const override { return ClassAlias::of<LBaseSlotData>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

protected:
    int32_t _slotID;
    std::string _key;
    bool _hasSavedRevision = true;
};

} // namespace vantor
