#pragma once

#include "platform/storage/Serialization.h"
#include "vantor/Prelude.h"

namespace vantor {

/// A typed object that the local data manager keeps on the device.
class ILocalData : public Serializable {
public:
    virtual const std::string& key() const = 0;

    /// Whether nothing has changed since the last save.
    virtual bool hasSavedRevision() const = 0;
    virtual void setRevisionSaved() = 0;
    virtual void setRevisionUnsaved() = 0;

    /// A secret, such as a token, is stored encrypted or not at all.
    virtual bool isSecret() const { return false; }
};

/// Local data that fills a numbered save slot and can be merged with another copy of itself.
class IGameCenterSlotData : public ILocalData {
public:
    virtual int32_t slotID() const = 0;
    virtual void setSlotID(int32_t slotID) = 0;

    /// Returns the merged slot.
    virtual IGameCenterSlotData* syncWith(IGameCenterSlotData* serverData) = 0;
};

/// What a slot that holds keyed child slots adds.
class IGameCenterGroupData : public virtual Object {
public:
    virtual void addChild(IGameCenterSlotData* slot) = 0;
    virtual IGameCenterSlotData* getChild(const std::string& key) = 0;
};

} // namespace vantor
