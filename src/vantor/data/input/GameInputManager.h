#pragma once

#include "vantor/data/input/GameInputRecord.h"

#include <map>
#include <vector>

namespace platform {
class DisplayObject;
class GameInputDevice;
} // namespace platform

namespace vantor {

class BaseGameInputMapping;

/// Enables every game controller, keeps its record and announces it to the player.
///
/// It dispatches `GameInput::DEVICE_ADDED` and `DEVICE_REMOVED` with the device as data, and `Event::CHANGE` with the
/// control that moved.
class GameInputManager : public EventDispatcher {
public:
    /// The device names that have a built-in mapping.
    static constexpr const char* Device_XBOX360_WIN7 = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";
    static constexpr const char* Device_XBOX360_WIN8 = "Microsoft X-Box 360 pad";
    static constexpr const char* Device_XBOX360_OSX_10_9_1 =
        "Xbox 360 Controller (STANDARD GAMEPAD Vendor: 028e Product: 045e)";
    static constexpr const char* Device_RockCandyMapping_XP = "Rock Candy Gamepad for Xbox 360 (Wired)";
    static constexpr const char* Device_PS4 = "Wireless Controller";

    /// Made at first use.
    static GameInputManager* currentManager();
    static bool hasEnabledController();
    /// The identifiers, not the names, of the devices that are plugged in.
    static std::vector<std::string> deviceNames();
    /// Null for a name without a built-in mapping.
    static const BaseGameInputMapping* getMapping(const std::string& deviceName);

    /// Becomes the current manager for the rest of the run; throws when there is one.
    explicit GameInputManager(DisplayObject* controllerIcon = nullptr, bool isDebug = false);

    DisplayObject* controllerIcon() const { return _controllerIcon; }
    /// Null for a device that was never added.
    GameInputRecord* getRecord(const std::string& id);

private:
    void onDeviceAdded(Event& event);
    void onDeviceRemoved(Event& event);
    void onDeviceUnusable(Event& event);
    void onControlChanged(Event& event);

    void addDevice(GameInputDevice& device);
    void prepareRecord(const GameInputDevice& device);

    Ref<DisplayObject> _controllerIcon;
    bool _isDebug;
    std::map<std::string, GameInputRecord> _records;
};

} // namespace vantor
