#pragma once

#include "platform/display/DisplayObject.h"
#include "vantor/data/lists/ResponseData.h"

namespace platform {
class ItemRenderer;
}

namespace vantor {

/// What a row of a list is drawn from. A change shows when a renderer next takes the row's data.
class IListItemData : public virtual IResponseData {
public:
    /// Makes the control beside or under the label; it may make none.
    using AccessoryFactory = std::function<Ref<DisplayObject>(IListItemData* row)>;
    using ValueFunc = std::function<Value(IListItemData* row)>;
    using RendererFunc = std::function<void(ItemRenderer* renderer)>;

    /// A locked row is drawn disabled.
    virtual bool isUnlocked() const = 0;
    virtual DisplayObject* defaultSkin() const = 0;
    virtual DisplayObject* disabledIcon() const = 0;
    virtual const std::string& disabledText() const = 0;
    /// Run by the renderer each time it takes the row's data.
    virtual const RendererFunc& customPropertiesFunc() const = 0;
    virtual IListItemData* setDefaultSkin(DisplayObject* skin) = 0;
    virtual IListItemData* setDisableProperties(DisplayObject* icon, const UiText& text = {}) = 0;
    virtual IListItemData* setCustomPropertiesFunc(RendererFunc function) = 0;

    virtual const AccessoryFactory& accessoryFactory() const = 0;
    virtual void setAccessoryFactory(AccessoryFactory factory) = 0;
    /// The accessory's named property that the renderer keeps equal to `accessoryPropertyValue`; empty for none.
    virtual std::string accessoryPropertyName() const = 0;
    virtual void setAccessoryPropertyName(std::string name) = 0;
    virtual Value accessoryPropertyValue() = 0;
    virtual void setAccessoryPropertyValue(Value value) = 0;
    virtual IListItemData* setAccessoryProperty(std::string name, Value value) = 0;
    virtual IListItemData* setStorage(Value value) = 0;

    /// The row's accessory in `renderer` has dispatched an event.
    virtual void onEvent(std::string_view type, ItemRenderer* renderer, DisplayObject* accessory) = 0;

    /// NaN leaves that dimension to the renderer.
    virtual double itemRendererWidth() const = 0;
    virtual double itemRendererHeight() const = 0;
    virtual bool hasItemRendererSize() const = 0;
};

/// The owner of rows that change by themselves after they were handed to a list.
class IListItemDataListener : public virtual Object {
public:
    virtual void onListItemDataUpdated(IListItemData* row) = 0;
};

/// A row with a picture, a label, an optional accessory and a payload for the list's owner.
class SimpleListItemData : public ResponseData, public virtual IListItemData {
public:
    using UnlockTest = std::function<bool(const SimpleListItemData* row)>;

    /// Without a factory the row uses its `defaultAccessoryFactory`.
    SimpleListItemData(Texture* texture, const UiText& label, AccessoryFactory accessoryFactory = {});

    /// Asks the test, if there is one, at every read.
    bool isUnlocked() const override;
    SimpleListItemData* setValidateIsUnlockedFunc(UnlockTest function);

    DisplayObject* defaultSkin() const override { return _defaultSkin; }
    DisplayObject* disabledIcon() const override { return _disabledIcon; }
    const std::string& disabledText() const override { return _disabledText; }
    const RendererFunc& customPropertiesFunc() const override { return _irCustomPropertiesFunc; }
    SimpleListItemData* setDefaultSkin(DisplayObject* skin) override;
    SimpleListItemData* setDisableProperties(DisplayObject* icon, const UiText& text = {}) override;
    SimpleListItemData* setCustomPropertiesFunc(RendererFunc function) override;

    const AccessoryFactory& accessoryFactory() const override { return _accessoryFactory; }
    void setAccessoryFactory(AccessoryFactory factory) override { _accessoryFactory = std::move(factory); }
    virtual Ref<DisplayObject> defaultAccessoryFactory(IListItemData* row);

    std::string accessoryPropertyName() const override { return _accessoryPropertyName; }
    void setAccessoryPropertyName(std::string name) override { _accessoryPropertyName = std::move(name); }
    Value accessoryPropertyValue() override;
    void setAccessoryPropertyValue(Value value) override;
    SimpleListItemData* setAccessoryProperty(std::string name, Value value) override;
    /// For a value that is worked out afresh at every read.
    SimpleListItemData* setAccessoryPropertyFunc(std::string name, ValueFunc function);

    const Value& storage() const { return _storage; }
    SimpleListItemData* setStorage(Value value) override;

    void onEvent(std::string_view /*type*/, ItemRenderer* /*renderer*/, DisplayObject* /*accessory*/) override {}

    double itemRendererWidth() const override { return _irWidth; }
    double itemRendererHeight() const override { return _irHeight; }
    bool hasItemRendererSize() const override { return !std::isnan(_irWidth) || !std::isnan(_irHeight); }
    SimpleListItemData* setItemRendererSize(double width = NaN, double height = NaN);

protected:
    Value _storage;

private:
    std::string _accessoryPropertyName;
    ValueFunc _accessoryPropertyValue;
    double _irWidth = NaN;
    double _irHeight = NaN;
    UnlockTest _validateIsUnlockedFunc;
    Ref<DisplayObject> _defaultSkin;
    Ref<DisplayObject> _disabledIcon;
    std::string _disabledText;
    RendererFunc _irCustomPropertiesFunc;
    AccessoryFactory _accessoryFactory;
};

} // namespace vantor
