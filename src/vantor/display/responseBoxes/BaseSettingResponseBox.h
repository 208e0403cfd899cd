#pragma once

#include "platform/ui/List.h"
#include "vantor/display/responseBoxes/ContentBox.h"

namespace vantor {

/// A list of setting rows with "Don't Save" and "Save". It asks before unsaved values are left behind.
class BaseSettingResponseBox : public ContentBox {
public:
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_SAVE_SETTINGS{"New settings saved."};
    static constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_UNSAVE_EXIT{"Save new settings before back?"};

    BaseSettingResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                           ListCollection* dataProvider, bool autoFitContent = false, double contentWidth = NaN,
                           double contentHeight = NaN, const UiText& leftResponseLabel = {},
                           const UiText& rightResponseLabel = {});

    List* list() const { return as<List>(content()); }

    /// May be replaced until the box is first shown.
    ItemRendererFactory itemRendererFactory = [this] { return defaultItemRendererFactory(); };

protected:
    void initialize() override;
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override { closeWithSave(); }

    virtual Ref<ItemRenderer> defaultItemRendererFactory();
    virtual void closeWithSave();
    virtual void closeWithoutSave() { close(); }
};

} // namespace vantor
