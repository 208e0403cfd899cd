#pragma once

#include "vantor/data/settings/BaseSettingListItemData.h"

namespace platform {
class Alert;
}

namespace vantor {

/// The settings row whose button waits for any controller to move, and then opens the set-up dialog for it.
class GamePadSettingListItemData : public BaseSettingListItemData {
public:
    explicit GamePadSettingListItemData(Texture* texture = nullptr, const UiText& label = {},
                                        std::string accessoryPropertyName = {});

    void onEvent(std::string_view type, ItemRenderer* itemRenderer, DisplayObject* accessory) override;

private:
    void clearEventListenerHandler();
    void changeInputHandler(Event& event);

    Weak<Alert> _currentAlert;
};

} // namespace vantor
