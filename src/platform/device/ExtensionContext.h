#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {

/// What a native extension reports of its own accord.
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level) : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    std::string level;
};

/// The channel to a native extension: calls by name one way, `StatusEvent`s the other.
class ExtensionContext : public EventDispatcher {
public:
    /// Makes `context` the extension of that id; null removes it.
    static void install(const std::string& extensionID, ExtensionContext* context);
    /// Null when the device has no such extension.
    static Ref<ExtensionContext> create(const std::string& extensionID);

    /// Throws when the function is unknown or fails.
    virtual Value call(std::string_view function, const Value::Array& arguments) = 0;
    /// Releases what the extension holds.
    virtual void dispose() {}

    /// The listeners hear it before the next frame.
    void sendStatus(std::string code, std::string level = "status");
};

} // namespace platform
