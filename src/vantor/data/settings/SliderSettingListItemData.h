#pragma once

#include "vantor/data/settings/BaseSettingListItemData.h"

namespace vantor {

/// A setting row with a slider. While the slider is off the stored value, a bubble beside it shows its number.
class SliderSettingListItemData : public BaseSettingListItemData {
public:
    SliderSettingListItemData(SettingRecord* record, Texture* texture, const UiText& label,
                              AccessoryFactory sliderFactory = {}, int minimum = 0, int maximum = 100,
                              std::function<void()> onChangeFunc = {});

    int minimum() const { return _minimum; }
    int maximum() const { return _maximum; }
    /// The record's default, kept within the range.
    Value defaultValue() const override;

    void saveSetting() override;
    Ref<DisplayObject> defaultAccessoryFactory(IListItemData* item) override;
    /// Throws for an accessory that is no slider.
    void updateAccessory(DisplayObject* accessory) override;
    void onEvent(std::string_view type, ItemRenderer* itemRenderer, DisplayObject* accessory) override;

    /// Runs before every save, whether or not the value has changed.
    std::function<void(SliderSettingListItemData*)> alertFunction;
    /// Runs when the slider has moved to a value other than the stored one.
    std::function<void()> onChangeFunc;

private:
    int _minimum;
    int _maximum;
};

} // namespace vantor
