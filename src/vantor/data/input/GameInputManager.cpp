/*
 * Keeps one manager that enables controllers, stores a record of settings for each and relays
 * their events. Devices present at construction and those plugged in later both go through
 * `addDevice`, which enables the device, listens to its controls, prepares its record and notifies
 * the player. Records are keyed by device identifier, whereas built-in mappings are found by
 * device name.
 */
#include "vantor/data/input/GameInputManager.h"

#include "platform/device/GameInput.h"
#include "vantor/constants/GamePad.h"
#include "vantor/data/input/GameInputMappings.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/NotificationManager.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr SharedText _MESSAGE_ON_CONTROLLER_DETECTED{"Controller detected", "!\n :D"};
constexpr SharedText _ALERT_MESSAGE_ON_UNKNOWN_CONTROLLER_DETECTED_B{"has to setup before usable."};

Ref<GameInputManager> instance;

} // namespace

GameInputManager* GameInputManager::currentManager() {
    // The constructor stores the new manager in `instance` itself, so nothing is assigned here.
    return instance ? instance : make<GameInputManager>();
}

bool GameInputManager::hasEnabledController() {
    return std::ranges::any_of(GameInput::current().devices(), [](const auto& device) { return device->enabled; });
}

std::vector<std::string> GameInputManager::deviceNames() {
    std::vector<std::string> ids;
    for (const auto& device : GameInput::current().devices()) {
        ids.push_back(device->id);
    }
    return ids;
}

const BaseGameInputMapping* GameInputManager::getMapping(const std::string& deviceName) {
    // Static, so the returned pointers stay valid for the rest of the run. Several device names
    // may share one mapping object.
    static const XBox360Mapping xbox360;
    static const RockCandyMapping_XP rockCandy;
    static const PS4Mapping ps4;
    static const std::map<std::string, const BaseGameInputMapping*> mappings = {
        {Device_XBOX360_WIN7, &xbox360},
        {Device_XBOX360_WIN8, &xbox360},
        {Device_XBOX360_OSX_10_9_1, &xbox360},
        {Device_RockCandyMapping_XP, &rockCandy},
        {Device_PS4, &ps4},
    };
    const auto mapping = mappings.find(deviceName);
    return mapping == mappings.end() ? nullptr : mapping->second;
}

GameInputManager::GameInputManager(DisplayObject* controllerIcon, bool isDebug)
    : _controllerIcon(controllerIcon), _isDebug(isDebug) {
    // Checked before `instance` is touched, so a failed second construction leaves the first
    // manager in place.
    if (instance) {
        throw Error("Game Input Manager should be unique");
    }
    // Set before any device is added, and also where game input is not supported: the manager is
    // then current but has no listeners and no records.
    instance = this;

    GameInput& gameInput = GameInput::current();
    if (!gameInput.isSupported) {
        trace("[WARNING] Game Input Manager is not supported.");
        return;
    }
    gameInput.addEventListener(GameInput::DEVICE_ADDED, this, &GameInputManager::onDeviceAdded);
    gameInput.addEventListener(GameInput::DEVICE_REMOVED, this, &GameInputManager::onDeviceRemoved);
    gameInput.addEventListener(GameInput::DEVICE_UNUSABLE, this, &GameInputManager::onDeviceUnusable);
    // Devices that are already plugged in are added without a `DEVICE_ADDED` event from this
    // manager, since only `onDeviceAdded` dispatches it. Read `deviceNames` to find them.
    for (const auto& device : gameInput.devices()) {
        addDevice(*device);
    }
}

GameInputRecord* GameInputManager::getRecord(const std::string& id) {
    const auto record = _records.find(id);
    return record == _records.end() ? nullptr : &record->second;
}

void GameInputManager::onDeviceAdded(Event& event) {
    // Listeners run before the device is enabled and its record prepared. For an identifier not
    // seen before in this run, `getRecord` still returns null inside them.
    dispatchEventWith(event.type, false, event.data);
    addDevice(*event.data.object<GameInputDevice>());
}

void GameInputManager::onDeviceRemoved(Event& event) {
    // The entry in `_records` stays, so pointers from `getRecord` remain valid and the device
    // finds its record when it is plugged in again.
    dispatchEventWith(event.type, false, event.data);
    if (_isDebug) {
        trace("[Vantor] Removed game controller.");
    }
}

void GameInputManager::onDeviceUnusable(Event& event) {
    const auto* device = event.data.object<GameInputDevice>();
    // The event may come without a device; the alert is then shown without an identifier and name.
    const std::string description = device ? device->id + " " + device->name + " " : "";
    GUIUtil::createAlertOnIssue(verbatim(GUIUtil::_LOCALE_WORD_GAME_CONTROLLER() + ": " + description +
                                         _ALERT_MESSAGE_ON_UNKNOWN_CONTROLLER_DETECTED_B()));
}

void GameInputManager::onControlChanged(Event& event) {
    auto* control = as<GameInputControl>(event.target);
    // The control travels as the event's data, because the target of this new event is the
    // manager.
    dispatchEventWith(Event::CHANGE, false, control);
    if (_isDebug) {
        trace("{} : {} ({} .. {})", control->id, control->value(), control->minValue, control->maxValue);
    }
}

void GameInputManager::addDevice(GameInputDevice& device) {
    // This is the flag that `hasEnabledController` looks for.
    device.enabled = true;
    for (const auto& control : device.controls) {
        control->addEventListener(Event::CHANGE, this, &GameInputManager::onControlChanged);
    }
    prepareRecord(device);
    NotificationManager::notify(make<Notification>(_MESSAGE_ON_CONTROLLER_DETECTED(), _controllerIcon));
    if (_isDebug) {
        trace("[Vantor] Added game controller: {} {} Enabled: {} numControls: {} sampleInterval: {} MAX_BUFFER32000 "
              "(Total {} Devices)",
              device.id, device.name, device.enabled, device.controls.size(), device.sampleInterval,
              GameInput::current().devices().size());
    }
}

void GameInputManager::prepareRecord(const GameInputDevice& device) {
    // `try_emplace` keeps an entry that is already there. The identifier is passed twice, as the
    // map's key and as the record's constructor argument.
    GameInputRecord& record = _records.try_emplace(device.id, device.id).first->second;
    // The same identifier with another name means another kind of controller, whose stored
    // settings do not apply. A record without a name reads as "unknown" and is normally cleared
    // too.
    if (record.hasRecord() && record.getProperty(GamePad::DEVICE_NAME, "unknown") != Value(device.name)) {
        record.clear();
    }
    // The built-in mapping fills only an empty record, so settings stored earlier for the same
    // controller are not overwritten.
    if (!record.hasRecord()) {
        if (const BaseGameInputMapping* mapping = getMapping(device.name)) {
            mapping->writeTo(record);
        }
        // Written for controllers without a mapping as well, so that the name check above has
        // something to compare next time.
        record.setProperty(GamePad::DEVICE_NAME, device.name);
    }
}

} // namespace vantor
