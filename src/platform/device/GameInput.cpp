/*
 * Turns the system's joysticks into devices whose controls report changes. The first call of
 * `GameInput::current` starts SDL's joystick part and creates a watcher, which listens to the
 * runtime's `POLL`. Each poll updates SDL, opens newcomers, then reads attached joysticks into
 * their controls and removes those that are gone. Values pass through `setValue`, which drops them
 * unless the device is enabled, so a listener must enable a device before it hears a change. The
 * order of a device's controls is a contract between its constructor and the watcher's `read`.
 */
#include "platform/device/GameInput.h"

#include "platform/core/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

namespace platform {
namespace {

/// Mirrors the system's joysticks in a `GameInput`, once a frame.
class JoystickWatcher : public Object {
public:
    explicit JoystickWatcher(GameInput& input) : _input(input) {
        // With joystick events off, SDL no longer refreshes the state by itself, so `poll` has to
        // call `SDL_JoystickUpdate`.
        SDL_JoystickEventState(SDL_IGNORE);
        Runtime::current().addEventListener(Runtime::POLL, this, &JoystickWatcher::poll);
    }

private:
    // Both members are null once the joystick is gone or could not be opened. The entry itself
    // stays, as a mark that this id has been dealt with.
    struct Joystick {
        std::shared_ptr<SDL_Joystick> handle;
        Ref<GameInputDevice> device;
    };

    void poll() {
        SDL_JoystickUpdate();
        // Every device is read once a poll. Before a second poll the interval is the one at which polls are due.
        const double now = Runtime::current().clock().seconds() * 1000;
        // Polls at 1000 ms and 1016 ms give 16; the very first at 60 frames a second gives about
        // 16.7.
        _interval = _lastPoll ? now - *_lastPoll : 1000 / Runtime::current().frameRate();
        _lastPoll = now;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            // The instance id is the key because an index shifts when another joystick is
            // unplugged. As a failed open keeps its entry, `DEVICE_UNUSABLE` is sent once and not
            // at each poll.
            if (const auto [entry, isNew] = _joysticks.try_emplace(SDL_JoystickGetDeviceInstanceID(index)); isNew) {
                open(index, entry->second);
            }
        }
        for (auto& [id, joystick] : _joysticks) {
            if (joystick.handle && SDL_JoystickGetAttached(joystick.handle.get())) {
                read(joystick);
            } else if (joystick.handle) {
                // The entry is emptied before listeners hear of the removal. The temporary keeps
                // the device alive and the handle open until the call returns.
                _input.removeDevice(std::exchange(joystick, {}).device);
            }
        }
    }

    void open(int index, Joystick& joystick) {
        SDL_Joystick* handle = SDL_JoystickOpen(index);
        if (!handle) {
            _input.dispatchEventWith(GameInput::DEVICE_UNUSABLE);
            return;
        }
        // A GUID is 32 hexadecimal digits, and the last byte ends the text.
        char id[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(handle), id, sizeof id);
        const char* name = SDL_JoystickName(handle);
        // The shared pointer closes the joystick when its last copy goes. With 2 axes, 10 buttons
        // and 1 hat, the device gets 14 buttons, named "BUTTON_2" to "BUTTON_15".
        joystick = {{handle, SDL_JoystickClose},
                    make<GameInputDevice>(id, name ? name : "", SDL_JoystickNumAxes(handle),
                                          SDL_JoystickNumButtons(handle) + DIRECTIONS * SDL_JoystickNumHats(handle))};
        // Set before the device is announced, so listeners already find an interval.
        joystick.device->sampleInterval = _interval;
        _input.addDevice(joystick.device);
    }

    void read(const Joystick& joystick) const {
        joystick.device->sampleInterval = _interval;
        SDL_Joystick* handle = joystick.handle.get();
        // One iterator runs through axes, buttons and hats, in the order in which they were
        // counted in `open`; a change to one place needs the same in the other.
        auto control = joystick.device->controls.begin();
        // The lowest reading, -32768, divided by 32767 lies just below -1, and `setValue` clamps
        // it.
        for (int axis = 0; axis < SDL_JoystickNumAxes(handle); ++axis) {
            (*control++)->setValue(SDL_JoystickGetAxis(handle, axis) / double{SDL_JOYSTICK_AXIS_MAX});
        }
        for (int button = 0; button < SDL_JoystickNumButtons(handle); ++button) {
            (*control++)->setValue(SDL_JoystickGetButton(handle, button));
        }
        for (int hat = 0; hat < SDL_JoystickNumHats(handle); ++hat) {
            // A diagonal has two bits set and so presses two of the four buttons.
            for (const int direction : {SDL_HAT_UP, SDL_HAT_DOWN, SDL_HAT_LEFT, SDL_HAT_RIGHT}) {
                (*control++)->setValue((SDL_JoystickGetHat(handle, hat) & direction) != 0);
            }
        }
    }

    /// A direction pad counts as four buttons.
    static constexpr int DIRECTIONS = 4;

    GameInput& _input;
    std::map<SDL_JoystickID, Joystick> _joysticks;
    /// In milliseconds.
    std::optional<double> _lastPoll;
    double _interval = 0;
};

} // namespace

GameInputControl::GameInputControl(GameInputDevice* device, std::string id, double minValue, double maxValue)
    : device(device), id(std::move(id)), minValue(minValue), maxValue(maxValue) {}

void GameInputControl::setValue(double value) {
    value = std::clamp(value, minValue, maxValue);
    // A disabled device does not even store the value. Once it is enabled, the next poll compares
    // with the old one, so a button already held down is reported then.
    if (device && device->enabled && std::exchange(_value, value) != value) {
        dispatchEventWith(Event::CHANGE);
    }
}

GameInputDevice::GameInputDevice(std::string id, std::string name, int numAxes, int numButtons)
    : id(std::move(id)), name(std::move(name)) {
    // The index runs on across both kinds, so an id's number is also the control's place in
    // `controls`.
    for (int i = 0; i < numAxes + numButtons; ++i) {
        const bool isAxis = i < numAxes;
        controls.push_back(
            make<GameInputControl>(this, (isAxis ? "AXIS_" : "BUTTON_") + std::to_string(i), isAxis ? -1 : 0, 1));
    }
}

GameInput& GameInput::current() {
    static auto* input = new GameInput();
    return *input;
}

GameInput::GameInput() {
    // This must come before SDL is started, so that it leaves SIGINT and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isSupported = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (isSupported) {
        // The watcher is given this object because `current` is still initialising its static and
        // must not be entered again.
        _watcher = make<JoystickWatcher>(*this);
    }
}

void GameInput::addDevice(GameInputDevice* device) {
    // The device is listed before the event, so listeners find it in `devices`.
    _devices.emplace_back(device);
    dispatchEventWith(DEVICE_ADDED, false, device);
}

void GameInput::removeDevice(GameInputDevice* device) {
    // An unknown device causes no event. The caller must hold a reference of its own, since the
    // list gives up its one before the event uses the pointer.
    if (std::erase_if(_devices, [device](const auto& known) { return known == device; }) > 0) {
        dispatchEventWith(DEVICE_REMOVED, false, device);
    }
}

} // namespace platform
