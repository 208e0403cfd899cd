/*
 * Starts the controller set-up from a settings row. Pressing the row's button listens for input
 * changes and shows an alert. The first strong enough input closes the alert, ends the listening
 * and opens the set-up box for the device it came from, while the alert's own button just ends the
 * listening. The row has no record, so it stores nothing itself.
 */
#include "vantor/data/settings/GamePadSettingListItemData.h"

#include "platform/device/GameInput.h"
#include "vantor/data/input/GameInputManager.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/responseBoxes/GamePadSetupResponseBox.h"

namespace vantor {

namespace {

constexpr SharedText _LOCALE_ALERT_MESSAGE_ON_SETUP_GAMEPAD{"Press any controller button..."};
/// Sticks drift by less than this.
constexpr double DEAD_ZONE = 0.2;

Ref<DisplayObject> buttonFactory(IListItemData*) {
    return GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_CHANGE());
}

} // namespace

GamePadSettingListItemData::GamePadSettingListItemData(Texture* texture, const UiText& label,
                                                       std::string accessoryPropertyName)
    : BaseSettingListItemData(nullptr, texture, label.orElse(GUIUtil::_LOCALE_WORD_GAME_CONTROLLER()),
                              std::move(accessoryPropertyName), buttonFactory) {}

void GamePadSettingListItemData::onEvent(std::string_view type, ItemRenderer*, DisplayObject* accessory) {
    if (type != Event::TRIGGERED || !as<Button>(accessory)) {
        return;
    }
    GameInputManager::currentManager()->addEventListener(Event::CHANGE, this,
                                                         &GamePadSettingListItemData::changeInputHandler);
    _currentAlert =
        GUIUtil::createAlert(_LOCALE_ALERT_MESSAGE_ON_SETUP_GAMEPAD(), GUIUtil::_LOCALE_TITLE_INPUT_REQUIRED(),
                             {{GUIUtil::_LOCALE_LABEL_LATER(), tied(this, [this] { clearEventListenerHandler(); })}});
}

void GamePadSettingListItemData::clearEventListenerHandler() {
    GameInputManager::currentManager()->removeEventListeners(Event::CHANGE, this);
}

void GamePadSettingListItemData::changeInputHandler(Event& event) {
    const auto* control = event.data.object<GameInputControl>();
    // The absolute value accepts both directions: -0.5 passes, -0.1 is ignored and exactly 0.2 is
    // enough. Ignored input leaves the alert and the listener in place, so the wait goes on.
    if (!control || !control->device || std::abs(control->value()) < DEAD_ZONE) {
        return;
    }
    if (_currentAlert) {
        _currentAlert->close();
    }
    // Ends the listening before the box opens, so that further movement of the controller does not
    // open another one.
    clearEventListenerHandler();
    try {
        make<GamePadSetupResponseBox>(control->device->id)->show();
    } catch (const Error& error) {
        // The listening has already ended, so after a failure the player has to press the row's
        // button again.
        trace("[WARNING] {}", error.what());
    }
}

} // namespace vantor
