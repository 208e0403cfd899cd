#pragma once

#include "vantor/display/screens/game/IGameScreen.h"
#include "vantor/game/objects/IGameObject.h"
#include "vantor/services/ITrackInfo.h"

namespace vantor {

class GameJuggler;
class ITimer;

/// One play from start to end, as its screen and its game objects see it.
class IScript : public virtual ICycle,
                public virtual ITransitionListener,
                public virtual IGameObjectRegistry,
                public virtual ITrackInfo {
public:
    virtual ITimer* timer() const = 0;
    virtual IGameScreen* screen() const = 0;
    /// For animations that pause with the play.
    virtual GameJuggler* juggler() const = 0;

    /// Whether the juggler stands still.
    virtual bool isPaused() const = 0;
    virtual void setPaused(bool isPaused) = 0;
    /// No step runs, and the time that passes is caught up afterwards.
    virtual bool isFramePaused() const = 0;
    virtual void setFramePaused(bool isPaused) = 0;
    /// The game objects stand still while the other cycles run.
    virtual bool isGameObjectPaused() const = 0;
    virtual void setGameObjectPaused(bool isPaused) = 0;

    virtual void resumeGame() = 0;
    virtual void pauseGame() = 0;
    virtual void pauseOrResumeGame() = 0;
    virtual void completeGame() = 0;
    virtual void exitGame() = 0;

    /// A step updates the pre cycles, the game objects, the post cycles, the screen and the complete cycles.
    virtual ICycle* addPreCycle(ICycle* cycle) = 0;
    virtual ICycle* addPostCycle(ICycle* cycle) = 0;
    virtual ICycle* addCompleteCycle(ICycle* cycle) = 0;
};

} // namespace vantor
