/*
 * Plays queued animations batch by batch. When an advance finds nothing playing, it first moves
 * the next batch into the juggler, so that batch receives the same time step. Activation adds the
 * whole juggler to its parent or removes it.
 */
#include "vantor/game/animation/GameJuggler.h"

#include <algorithm>

namespace vantor {

GameJuggler::GameJuggler(Juggler* jugglerOnActivated, bool defaultActivate) : _juggler(jugglerOnActivated) {
    GameJuggler::setActivated(defaultActivate);
}

void GameJuggler::setActivated(bool isActivated) {
    if (std::exchange(_isActivated, isActivated) != isActivated) {
        setOnJuggler(_juggler, this, isActivated);
    }
}

void GameJuggler::advanceTime(double seconds) {
    if (hasPending() && !isBusy()) {
        releaseBatch();
    }
    Juggler::advanceTime(seconds);
}

void GameJuggler::releaseBatch() {
    auto entry = _pendingAnimations.begin();
    while (entry != _pendingAnimations.end()) {
        // Stepping on before the test puts the end mark within the range erased below.
        Object* object = *entry++;
        if (object == END_OF_ANIMATIONS) {
            break;
        }
        if (auto* animation = as<IAnimatable>(object)) {
            add(animation);
        }
    }
    _pendingAnimations.erase(_pendingAnimations.begin(), entry);
}

void setOnJuggler(Juggler* juggler, IAnimatable* object, bool isOn) {
    if (juggler && isOn) {
        juggler->add(object);
    } else if (juggler) {
        juggler->remove(object);
    }
}

} // namespace vantor
