#pragma once

#include "platform/core/Value.h"

#include <string_view>

namespace platform {

class EventDispatcher;

/// Something that happened, on its way to the listeners. It lives on the dispatcher's stack.
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    /// On the runtime and on every display object on the stage; the data is the seconds since the last frame.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SELECT = "select";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* ERROR = "error";
    /// An animated object sends this to leave its juggler.
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";

    explicit Event(std::string_view type, bool bubbles = false, Value data = {})
        : type(type), bubbles(bubbles), data(std::move(data)) {}
    virtual ~Event() = default;

    /// The remaining listeners of this object still hear the event, its parents don't.
    void stopPropagation() { _stopsPropagation = true; }
    void stopImmediatePropagation() { _stopsPropagation = _stopsImmediately = true; }
    bool isPropagationStopped() const { return _stopsPropagation; }
    /// Tells the sender that the event has been dealt with.
    void preventDefault() { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

    std::string_view type;
    bool bubbles;
    Value data;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

private:
    friend class EventDispatcher;

    bool _stopsPropagation = false;
    bool _stopsImmediately = false;
    bool _isDefaultPrevented = false;
};

/// A key of the keyboard. Letters and digits have their upper-case ASCII code.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    enum Key : std::uint32_t {
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        SHIFT = 16,
        CONTROL = 17,
        ESCAPE = 27,
        SPACE = 32,
        PAGE_UP = 33,
        PAGE_DOWN = 34,
        END = 35,
        HOME = 36,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN = 40,
        DELETE = 46,
        F1 = 112,
        BACK = 0x01000016,
    };

    KeyboardEvent(std::string_view type, std::uint32_t keyCode) : Event(type), keyCode(keyCode), position(keyCode) {}

    std::uint32_t keyCode;
    /// The code of the key that lies in this place on a US keyboard, whatever the player's layout.
    std::uint32_t position;
    bool ctrlKey = false;
    bool shiftKey = false;
    /// The key is being held and the system repeats it.
    bool isRepeat = false;
};

} // namespace platform
