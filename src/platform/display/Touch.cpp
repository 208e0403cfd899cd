/*
 * Finds the touches on an object by climbing from each touch's target through its parents.
 */
#include "platform/display/Touch.h"

#include "platform/display/Sprite.h"

namespace platform {

bool Touch::isTouching(const DisplayObject* object) const {
    const DisplayObject* link = target;
    // A touch without a target is on nothing, and the result is false.
    while (link && link != object) {
        link = link->parent();
    }
    return link != nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase, int id) const {
    for (const Touch& touch : touches) {
        if ((!phase || touch.phase == phase) && (id < 0 || touch.id == id) && touch.isTouching(object)) {
            return &touch;
        }
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches) {
        // Passing the touch's own identifier narrows the search to it. This needs identifiers that
        // are distinct and not negative, since a negative one matches any touch.
        if (getTouch(object, phase, touch.id)) {
            found.push_back(&touch);
        }
    }
    return found;
}

} // namespace platform
