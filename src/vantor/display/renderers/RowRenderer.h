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

    void replaceAccessory(DisplayObject* accessory) override;
    void refreshAccessory() override;
    /// Sizes the accessory before the row is arranged around it.
    Cluster arrangeContent(Size room, bool spread) override;

    /// Takes the accessory factory from the row.
    void commitAccessory(IListItemData& item);
    /// Writes the row's value into the accessory, if it differs.
    virtual void updateAccessory();
    virtual void accessoryEventHandler(Event& event);
    /// Gives the accessory its fixed size; beside the label, it is otherwise as high as `room`.
    virtual void sizeAccessory(Size room);

    double _accessoryWidth = NaN;
    double _accessoryHeight = NaN;

private:
    std::map<std::string, AccessoryEventFunc, std::less<>> _accessoryEvents;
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
