/*
 * Adds two things to a container: key bindings that hold their objects weakly, and a hit test that
 * falls back on the stage itself.
 */
#include "platform/display/Stage.h"

namespace platform {

void Stage::bindKey(DisplayObject* object, std::uint32_t key) {
    // Bindings whose object is gone are swept out here, so they do not pile up.
    std::erase_if(_keyBindings, [](const auto& binding) { return !binding.second; });
    _keyBindings.emplace_back(key, object);
}

std::vector<DisplayObject*> Stage::objectsBoundTo(std::uint32_t key) const {
    std::vector<DisplayObject*> objects;
    for (const auto& [boundKey, object] : _keyBindings) {
        // A bound object may be gone or off this stage; its binding is then passed over.
        if (boundKey == key && object && object->stage() == this) {
            objects.push_back(object);
        }
    }
    return objects;
}

DisplayObject* Stage::hitTest(Point localPoint, bool forTouch) {
    if (isHiddenFrom(forTouch) || !Rectangle{0, 0, _size.width, _size.height}.contains(localPoint)) {
        return nullptr;
    }
    DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint, forTouch);
    return hit ? hit : this;
}

} // namespace platform
