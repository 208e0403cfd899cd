#pragma once

#include "vantor/game/cycle/ICycle.h"

namespace platform {
class FragmentFilter;
}

namespace vantor {

class IGameScreen;
class IShapeCollection;

/// A layer of a game screen. It is held and updated by that screen, never by a registry.
class IBasePlane : public virtual ICycle {
public:
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
    virtual IGameScreen* showIn() const = 0;
    virtual void setShowIn(IGameScreen* screen) = 0;
    virtual double scale() const = 0;
    virtual void setScale(double scale) = 0;
    /// How fast it scrolls against the camera.
    virtual double hScrollSpeed() const = 0;
    virtual void setHScrollSpeed(double ratio) = 0;
    virtual double vScrollSpeed() const = 0;
    virtual void setVScrollSpeed(double ratio) = 0;
    /// A collision plane is updated in every step, any other once in a rendered frame.
    virtual bool forCollisionCheck() const = 0;
    virtual void setForCollisionCheck(bool forCollisionCheck) = 0;

    /// Shows the collection on top of this plane, taking it from any other.
    virtual IShapeCollection* addVisualize(IShapeCollection* collection) = 0;
    virtual IShapeCollection* removeVisualize(IShapeCollection* collection) = 0;
    virtual void setFilter(FragmentFilter* filter) = 0;
};

} // namespace vantor
