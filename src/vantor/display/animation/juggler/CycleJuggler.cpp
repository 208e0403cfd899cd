/*
 * Advances its tweens and, after initialising the node if need be, updates the hosted cycles once
 * `delay` has run out.
 */
#include "vantor/display/animation/juggler/CycleJuggler.h"

namespace vantor {

void CycleJuggler::advanceTime(double seconds) {
    Juggler::advanceTime(seconds);
    if (!isInited()) {
        init();
    }
    if (delay > 0) {
        delay -= seconds;
    }
    if (delay <= 0) {
        _node.update();
    }
}

} // namespace vantor
