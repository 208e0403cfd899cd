#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>
#include <vector>

namespace platform {

class GameInputDevice;

/// An axis ("AXIS_0") or a button ("BUTTON_4"). It dispatches `Event::CHANGE` while its device is enabled.
class GameInputControl : public EventDispatcher {
public:
    GameInputControl(GameInputDevice* device, std::string id, double minValue, double maxValue);

    double value() const { return _value; }
    void setValue(double value);

    const Weak<GameInputDevice> device;
    const std::string id;
    const double minValue;
    const double maxValue;

private:
    double _value = 0;
};

class GameInputDevice : public Object {
public:
    /// Axes run from -1 to 1 and buttons from 0 to 1; the buttons are numbered on from the axes.
    GameInputDevice(std::string id, std::string name, int numAxes, int numButtons);

    const std::string id;
    const std::string name;
    std::vector<Ref<GameInputControl>> controls;
    bool enabled = false;
    /// Milliseconds between the device's last two reports; 0 before anything has read it.
    double sampleInterval = 0;
};

/// The game controllers. Each event's data is the device (null for an unusable one).
class GameInput : public EventDispatcher {
public:
    static constexpr const char* DEVICE_ADDED = "deviceAdded";
    static constexpr const char* DEVICE_REMOVED = "deviceRemoved";
    static constexpr const char* DEVICE_UNUSABLE = "deviceUnusable";

    /// The system's controllers are only looked for from the first call on.
    static GameInput& current();

    const std::vector<Ref<GameInputDevice>>& devices() const { return _devices; }
    void addDevice(GameInputDevice* device);
    void removeDevice(GameInputDevice* device);

    bool isSupported = false;

private:
    GameInput();

    std::vector<Ref<GameInputDevice>> _devices;
    Ref<Object> _watcher;
};

} // namespace platform
