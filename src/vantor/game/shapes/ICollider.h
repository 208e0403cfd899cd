#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <vector>

// The contracts of a collision layer. A game that needs one implements them; this one does not.
namespace vantor {

class ICollisionTree;
class IGameObject;
class IShapeCollection;

/// What one collider does to another.
class IInteraction : public virtual IDestroy {
public:
    virtual std::uint32_t code() const = 0;
    virtual std::string target() const = 0;
    virtual void setTarget(std::string target) = 0;
    virtual Ref<IInteraction> clone() const = 0;
};

/// Where two colliders overlap, and on which sides.
class ICollisionRect : public virtual Object {
public:
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double right() const = 0;
    virtual double bottom() const = 0;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;

    virtual bool isCollideOnRight() const = 0;
    virtual bool isCollideOnLeft() const = 0;
    virtual bool isCollideOnBottom() const = 0;
    virtual bool isCollideOnTop() const = 0;
    virtual void setCollideOnRight(bool isColliding) = 0;
    virtual void setCollideOnLeft(bool isColliding) = 0;
    virtual void setCollideOnBottom(bool isColliding) = 0;
    virtual void setCollideOnTop(bool isColliding) = 0;

    virtual void setTo(double x, double y, double width, double height) = 0;
    virtual void setCollideLocation(bool onRight, bool onLeft, bool onBottom, bool onTop) = 0;
    virtual bool isInverted() const = 0;
    virtual void setInverted(bool isInverted) = 0;
    virtual void invertCollideLocation() = 0;
    virtual double unmoveX() const = 0;
    virtual double unmoveY() const = 0;
};

/// A shape of a game object that can be switched on for a number of steps.
class IActivateShape : public virtual IActivate {
public:
    virtual IGameObject* owner() const = 0;
    virtual IShapeCollection* collection() const = 0;
    virtual int lifeCycle() const = 0;
    virtual void setLifeCycle(int lifeCycle) = 0;
    virtual int currentLifeCycle() const = 0;
};

/// A display object that takes part in collisions.
class ICollider : public virtual IActivateShape, public virtual IChange {
public:
    virtual std::uint32_t uid() const = 0;
    virtual std::uint32_t pathId() const = 0;
    virtual void setPathId(std::uint32_t pathId) = 0;
    virtual std::uint32_t teamCode() const = 0;
    virtual void setTeamCode(std::uint32_t teamCode) = 0;
    virtual int level() const = 0;
    virtual int segment() const = 0;
    virtual int nodeIndex() const = 0;
    virtual void setNodeIndex(int nodeIndex) = 0;
    virtual ICollisionTree* node() const = 0;
    virtual void setNode(ICollisionTree* node) = 0;
    virtual std::uint32_t inwardActionCode() const = 0;
    virtual std::uint32_t outwardActionCode() const = 0;
    virtual bool hasAction() const = 0;

    /// In its plane's coordinates; its collection keeps it up to date.
    virtual Rectangle& rect() = 0;
    virtual void offset(double x = 0, double y = 0) = 0;
    virtual void inflate(double x = 0, double y = 0) = 0;
    virtual void resetDimension() = 0;
    virtual bool setDimension(int level, int segment, int nodeIndex) = 0;
    virtual void removeFromNode() = 0;

    virtual ICollider* addInwardAction(IInteraction* interaction) = 0;
    virtual ICollider* addOutwardAction(IInteraction* interaction) = 0;
    virtual void applyInteractions(std::uint32_t inwardCode, std::uint32_t outwardCode, IGameObject* other,
                                   ICollisionRect* collideResult) = 0;
    virtual void spendLifeCycle() = 0;
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
};

/// Tests one pair of colliders.
class ICollideCheck : public virtual Object {
public:
    virtual ICollisionRect* isCollided(ICollider* first, ICollider* second) = 0;
};

/// Sorts colliders by place, so that only neighbours are tested.
class ICollisionTree : public virtual IDestroy {
public:
    virtual ICollideCheck* collideCheck() const = 0;
    virtual bool isActivated() const = 0;
    virtual int maxNodeLevel() const = 0;
    virtual int maxItemsLength() const = 0;
    virtual void addItem(ICollider* collider) = 0;
    virtual void removeItem(ICollider* collider) = 0;
    virtual const std::vector<Ref<ICollisionTree>>& tree() const = 0;
    virtual void checkCollision() = 0;
};

} // namespace vantor
