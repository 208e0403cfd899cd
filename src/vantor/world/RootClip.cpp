/*
 * Puts the clip on the native stage and turns each reported share into events.
 */
#include "vantor/world/RootClip.h"

#include "platform/display/Display.h"

namespace vantor {

RootClip::RootClip() {
    Display::current().nativeStage()->addChild(this);
}

void RootClip::setLoadedFraction(double fraction) {
    // Stored before the events, because their listeners read it back.
    _loadedFraction = fraction;
    dispatchEventWith(PROGRESS);
    if (isLoaded()) {
        dispatchEventWith(Event::COMPLETE);
    }
}

} // namespace vantor
