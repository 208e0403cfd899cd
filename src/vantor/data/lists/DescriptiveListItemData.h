#pragma once

#include "vantor/data/lists/SimpleListItemData.h"

namespace vantor {

/// A row whose accessory is a wrapped text. The description is shown as it is given.
class DescriptiveListItemData : public SimpleListItemData {
public:
    DescriptiveListItemData(Texture* texture, const UiText& label, std::string description, Value storage = {});

    virtual std::string description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }
    DescriptiveListItemData* setRendererAccessoryStyleName(std::string styleName);

    Ref<DisplayObject> defaultAccessoryFactory(IListItemData* row) override;
    std::string accessoryPropertyName() const override { return "text"; }
    Value accessoryPropertyValue() override { return description(); }

    /// The description's text format; it counts when the row is first drawn.
    std::string textRendererAccessoryStyleName;

protected:
    std::string _description;
};

} // namespace vantor
