#pragma once

#include "platform/display/Sprite.h"
#include "vantor/Prelude.h"

namespace vantor {

/// Decides which events a container dispatches.
class PreventDispatcher {
public:
    using EventTypes = std::vector<std::string>;

    static inline const EventTypes PREVENT_ALL_EVENTS = {"*"};
    static inline const EventTypes PREVENT_RESIZE_EVENTS = {Event::RESIZE};
    /// Makes `showDebugMsg` trace.
    static inline bool isDebugMode = false;

    /// A new container around `object` that dispatches no events of those types.
    static Ref<Sprite> wrap(DisplayObject* object, EventTypes preventedTypes = {});

    explicit PreventDispatcher(EventTypes preventedTypes) : _preventedTypes(std::move(preventedTypes)) {}

    bool isEventTypeAllowed(std::string_view type) const;
    void showDebugMsg(std::string_view type, const Object& dispatcher) const;

private:
    EventTypes _preventedTypes;
};

/// A container whose own events pass through a `PreventDispatcher`.
class FilteredSprite : public Sprite {
public:
    explicit FilteredSprite(PreventDispatcher::EventTypes preventedTypes)
        : preventDispatcher(std::move(preventedTypes)) {}

    void dispatchEvent(Event& event) override;

    PreventDispatcher preventDispatcher;
};

} // namespace vantor
