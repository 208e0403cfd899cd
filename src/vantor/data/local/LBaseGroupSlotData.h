#pragma once

#include "vantor/data/local/LBaseSlotData.h"

#include <vector>

namespace vantor {

/// A slot made of child slots, each under a key of its own. Children never leave.
class LBaseGroupSlotData : public LBaseSlotData, public IGameCenterGroupData {
public:
    using DataList = std::vector<Ref<IGameCenterSlotData>>;

    static constexpr const char* CLASS_ALIAS_NAME = "LocalData Base Group Slot Data";
    static constexpr int32_t SLOT_A = 1;
    static constexpr int32_t SLOT_B = 2;
    static constexpr int32_t SLOT_C = 3;

    explicit LBaseGroupSlotData(std::string key = {}, int32_t slotID = UNDEFINED_SLOT_ID,
                                const DataList& dataList = {});

    bool hasChild(const std::string& key) const { return findChild(key) != nullptr; }
    /// A missing child is left to `childFactory`.
    IGameCenterSlotData* getChild(const std::string& key) override;
    /// Throws when the child's key is taken.
    void addChild(IGameCenterSlotData* item) final;

    /// A group is saved only when all of its children are too.
    bool hasSavedRevision() const override;
    void setRevisionSaved() override;

    /// Merges both ways: afterwards the two copies hold the same children.
    IGameCenterSlotData* syncWith(IGameCenterSlotData* serverData) override;

    ClassAlias classAlias() const override { return ClassAlias::of<LBaseGroupSlotData>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

protected:
    /// Throws; a group that makes its missing children overrides it and adds the child with `addChild`.
    virtual IGameCenterSlotData* childFactory(const std::string& key);

    DataList _dataList;

private:
    IGameCenterSlotData* findChild(const std::string& key) const;
};

} // namespace vantor
