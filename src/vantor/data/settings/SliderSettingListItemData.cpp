/*
 * Ties a slider to the temporary value of a setting row. `updateAccessory` gives the slider its
 * range, and `onEvent` copies each move into the row, then shows the number bubble and runs the
 * change callback while the value differs from the stored one. Saving runs the alert function
 * first and then the base class.
 */
#include "vantor/data/settings/SliderSettingListItemData.h"

#include "platform/ui/Callout.h"
#include "platform/ui/Slider.h"
#include "vantor/display/GUIUtil.h"

#include <algorithm>

namespace vantor {

namespace {

/// One bubble serves all sliders.
Weak<Callout> CURRENT_CALLOUT;

} // namespace

SliderSettingListItemData::SliderSettingListItemData(SettingRecord* record, Texture* texture, const UiText& label,
                                                     AccessoryFactory sliderFactory, int minimum, int maximum,
                                                     std::function<void()> onChangeFunc)
    : BaseSettingListItemData(record, texture, label, "value", std::move(sliderFactory)),
      onChangeFunc(std::move(onChangeFunc)), _minimum(minimum), _maximum(maximum) {}

// With a range of 20 to 60, a default of 120 becomes 60 and one of 10 becomes 20. The minimum must
// not exceed the maximum, or `std::clamp` is undefined.
Value SliderSettingListItemData::defaultValue() const {
    return std::clamp<double>(BaseSettingListItemData::defaultValue().toNumber(), _minimum, _maximum);
}

void SliderSettingListItemData::saveSetting() {
    if (alertFunction) {
        // Called ahead of the base class so that it can compare the new value with the stored one;
        // it cannot stop the save.
        alertFunction(this);
    }
    BaseSettingListItemData::saveSetting();
}

Ref<DisplayObject> SliderSettingListItemData::defaultAccessoryFactory(IListItemData*) {
    const auto slider = make<Slider>();
    // The range is left to `updateAccessory`, which also covers sliders from a custom factory.
    slider->setStep(1);
    return slider;
}

void SliderSettingListItemData::updateAccessory(DisplayObject* accessory) {
    auto* slider = as<Slider>(accessory);
    if (!slider) {
        throw Error();
    }
    slider->setMinimum(_minimum);
    slider->setMaximum(_maximum);
}

void SliderSettingListItemData::onEvent(std::string_view, ItemRenderer*, DisplayObject* accessory) {
    auto* slider = as<Slider>(accessory);
    // Showing the row's own value in a new slider is a change too, but not the player's.
    if (!slider || tempValue() == Value(slider->value())) {
        return;
    }
    // Stored first, because `hasUnSaveSetting` and the change callback both depend on the new
    // value.
    setTempValue(slider->value());
    // Closed before the check below, so moving back to the stored value removes the bubble without
    // opening another.
    if (CURRENT_CALLOUT) {
        CURRENT_CALLOUT->close();
    }
    if (!hasUnSaveSetting()) {
        return;
    }
    const auto number = GUIUtil::createGUIRenderer(verbatim(numberToText(slider->value())));
    CURRENT_CALLOUT = Callout::show(number, slider, RelativePosition::Left, false);
    if (onChangeFunc) {
        onChangeFunc();
    }
}

} // namespace vantor
