/*
 * Wraps a display object in a sprite that asks its own filter about an event before handing it to
 * the base class, so a prevented type stops there.
 */
#include "vantor/game/shapes/PreventDispatcher.h"

#include "vantor/game/cycle/CycleUtils.h"

namespace vantor {

Ref<Sprite> PreventDispatcher::wrap(DisplayObject* object, EventTypes preventedTypes) {
    const auto container = make<FilteredSprite>(std::move(preventedTypes));
    container->addChild(object);
    return container;
}

bool PreventDispatcher::isEventTypeAllowed(std::string_view type) const {
    // The wildcard works only when it is the whole list; beside other entries "*" is compared as a
    // plain type name. An empty list allows every type.
    return _preventedTypes != PREVENT_ALL_EVENTS && std::ranges::find(_preventedTypes, type) == _preventedTypes.end();
}

void PreventDispatcher::showDebugMsg(std::string_view type, const Object& dispatcher) const {
    if (isDebugMode) {
        trace("[Debug] {} does not dispatch \"{}\".", classNameOf(dispatcher), type);
    }
}

void FilteredSprite::dispatchEvent(Event& event) {
    if (preventDispatcher.isEventTypeAllowed(event.type)) {
        Sprite::dispatchEvent(event);
    } else {
        preventDispatcher.showDebugMsg(event.type, *this);
    }
}

} // namespace vantor
