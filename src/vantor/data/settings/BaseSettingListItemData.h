#pragma once

#include "vantor/data/lists/SimpleListItemData.h"

namespace vantor {

class SettingRecord;

/// A row of a settings list. What the player enters stays pending in the row until it is saved.
class ISettingListItemData : public virtual IListItemData {
public:
    virtual Value defaultValue() const = 0;
    virtual Value value() const = 0;
    /// The pending value, or else the stored one.
    virtual Value tempValue() const = 0;
    virtual void setTempValue(Value value) = 0;
    virtual bool hasUnSaveSetting() const = 0;

    virtual void applySetting() = 0;
    /// Stores a pending value that differs from the stored one, which puts it into effect.
    virtual void saveSetting() = 0;
    /// Prepares the accessory before the row's value is written into it.
    virtual void updateAccessory(DisplayObject* accessory) = 0;
};

/// A row that edits one record, or that only carries a button when it has none.
class BaseSettingListItemData : public SimpleListItemData, public ISettingListItemData {
public:
    /// The record must outlive the row. Throws for a label that any row has had before in this run.
    BaseSettingListItemData(SettingRecord* record, Texture* texture, const UiText& label,
                            std::string accessoryPropertyName = {}, AccessoryFactory accessoryFactory = {});

    static Ref<BaseSettingListItemData> createTextInputSettingListItemData(SettingRecord* record, Texture* texture,
                                                                           const UiText& label,
                                                                           std::string accessoryPropertyName = "text",
                                                                           const AccessoryFactory& factory = {});
    static Ref<BaseSettingListItemData> createButtonSettingListItemData(SettingRecord* record, Texture* texture,
                                                                        const UiText& label,
                                                                        std::string accessoryPropertyName = {},
                                                                        const AccessoryFactory& factory = {});

    Value defaultValue() const override;
    Value value() const override;
    Value tempValue() const override { return _tempValue.isNull() ? value() : _tempValue; }
    void setTempValue(Value value) override { _tempValue = std::move(value); }
    bool hasUnSaveSetting() const override { return _record && tempValue() != value(); }
    Value accessoryPropertyValue() override { return tempValue(); }

    void applySetting() override;
    void saveSetting() override;
    void updateAccessory(DisplayObject*) override {}

private:
    static Ref<DisplayObject> defaultTextInputAccessoryFactory(IListItemData* item);
    static Ref<DisplayObject> defaultButtonAccessoryFactory(IListItemData* item);

    SettingRecord* _record;
    Value _tempValue;
};

} // namespace vantor
