#include "platform/device/GameInput.h"

#include "platform/core/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <map>

namespace platform {

namespace {

/// Reads the system's controllers before each frame.
class JoystickWatcher : public Object {
public:
    explicit JoystickWatcher(GameInput& input) : _input(input) {
        // They are polled, so their events would only fill the queue.
        SDL_JoystickEventState(SDL_IGNORE);
        Runtime::current().addEventListener(Runtime::POLL, this, &JoystickWatcher::poll);
    }

private:
    /// Both are null for one that could not be opened.
    struct Connection {
        SDL_Joystick* joystick = nullptr;
        Ref<GameInputDevice> device = {};
    };

    void poll() {
        SDL_JoystickUpdate();
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (const auto [entry, isNew] = _connections.try_emplace(SDL_JoystickGetDeviceInstanceID(index)); isNew) {
                connect(index, entry->second);
            }
        }
        for (const auto& [id, connection] : std::map(_connections)) {
            if (SDL_JoystickGetAttached(connection.joystick)) {
                read(connection);
            } else if (connection.joystick) {
                _connections.erase(id);
                SDL_JoystickClose(connection.joystick);
                _input.removeDevice(connection.device);
            }
        }
    }

    void connect(int index, Connection& connection) {
        SDL_Joystick* joystick = connection.joystick = SDL_JoystickOpen(index);
        if (!joystick) {
            _input.dispatchEventWith(GameInput::DEVICE_UNUSABLE);
            return;
        }
        char id[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), id, sizeof id);
        const char* name = SDL_JoystickName(joystick);
        connection.device =
            make<GameInputDevice>(id, name ? name : "", SDL_JoystickNumAxes(joystick),
                                  SDL_JoystickNumButtons(joystick) + HAT_BUTTONS * SDL_JoystickNumHats(joystick));
        _input.addDevice(connection.device);
    }

    static void read(const Connection& connection) {
        SDL_Joystick* joystick = connection.joystick;
        auto control = connection.device->controls.begin();
        for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
            (*control++)->setValue(SDL_JoystickGetAxis(joystick, axis) / double{SDL_JOYSTICK_AXIS_MAX});
        }
        for (int button = 0; button < SDL_JoystickNumButtons(joystick); ++button) {
            (*control++)->setValue(SDL_JoystickGetButton(joystick, button));
        }
        for (int way = 0; way < HAT_BUTTONS * SDL_JoystickNumHats(joystick); ++way) {
            (*control++)->setValue(SDL_JoystickGetHat(joystick, way / HAT_BUTTONS) >> way % HAT_BUTTONS & 1);
        }
    }

    /// A direction pad counts as four more buttons.
    static constexpr int HAT_BUTTONS = 4;

    GameInput& _input;
    std::map<SDL_JoystickID, Connection> _connections;
};

} // namespace

GameInputControl::GameInputControl(GameInputDevice* device, std::string id, double minValue, double maxValue)
    : device(device), id(std::move(id)), minValue(minValue), maxValue(maxValue) {}

void GameInputControl::setValue(double value) {
    value = std::clamp(value, minValue, maxValue);
    if (std::exchange(_value, value) != value && device && device->enabled) {
        dispatchEventWith(Event::CHANGE);
    }
}

GameInputDevice::GameInputDevice(std::string id, std::string name, int numAxes, int numButtons)
    : id(std::move(id)), name(std::move(name)) {
    for (int index = 0; index < numAxes + numButtons; ++index) {
        const bool isAxis = index < numAxes;
        controls.push_back(
            make<GameInputControl>(this, (isAxis ? "AXIS_" : "BUTTON_") + std::to_string(index), isAxis ? -1 : 0, 1));
    }
}

GameInput& GameInput::current() {
    static GameInput input;
    return input;
}

GameInput::GameInput() : isSupported(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
    if (isSupported) {
        _watcher = make<JoystickWatcher>(*this);
    }
}

void GameInput::addDevice(GameInputDevice* device) {
    _devices.emplace_back(device);
    dispatchEventWith(DEVICE_ADDED, false, device);
}

void GameInput::removeDevice(GameInputDevice* device) {
    if (std::erase_if(_devices, [device](const GameInputDevice* each) { return each == device; }) > 0) {
        dispatchEventWith(DEVICE_REMOVED, false, device);
    }
}

} // namespace platform
