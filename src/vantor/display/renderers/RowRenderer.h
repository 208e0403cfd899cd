#pragma once

#include "platform/ui/ItemRenderer.h"
#include "vantor/data/lists/SimpleListItemData.h"

namespace vantor {

/// What the renderers of plain and grouped lists share: they draw an `IListItemData`, keep its accessory in step with
/// it, and pass the accessory's events on.
class RowRenderer : public ItemRenderer {
public:
    using AccessoryEventFunc = std::function<void(ItemRenderer* renderer, DisplayObject* accessory)>;

    /// The data, or null when that is no row.
    IListItemData* row() const { return as<IListItemData>(data()); }
    /// One function for each type of event; a second one throws.
    void setAccessoryEvent(const std::string& type, AccessoryEventFunc function);

protected:
    RowRenderer();

    void replaceAccessory(DisplayObject* next) override;
    void refreshAccessory() override;
    Cluster arrangeContent(Size room, Size spread) override;

    /// Writes the row's value into the accessory, if it differs.
    virtual void updateAccessory();
    virtual void accessoryEventHandler(Event& event);
    /// Runs before the parts are arranged in `room`, which is unlimited while the row measures itself. The accessory
    /// gets its fixed size; beside the label, it is otherwise as high as the room.
    virtual void sizeParts(Size room);

    double _accessoryWidth = NaN;
    double _accessoryHeight = NaN;

private:
    std::map<std::string, AccessoryEventFunc, std::less<>> _accessoryEvents;
    /// What the accessory reports while the row's own value is written into it is no news to the row.
    bool _isWritingAccessory = false;
};

/// The row of a grouped list: label, picture and accessory.
class SimpleGroupedListItemRenderer : public RowRenderer {
public:
    static inline StyleProvider globalStyleProvider;

    /// NaN leaves a dimension to the accessory.
    SimpleGroupedListItemRenderer* setAccessarySize(double accessoryWidth, double accessoryHeight);

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commitData() override;
};

} // namespace vantor
