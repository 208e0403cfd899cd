#pragma once

#include "platform/display/Sprite.h"
#include "vantor/game/planes/IBasePlane.h"

namespace vantor {

/// A plane that holds shape collections, and any other display objects.
class BasePlane : public Sprite, public virtual IBasePlane {
public:
    /// 1 when `a` lies lower than `b`, -1 when it lies higher, else 0.
    static int sortOnYFunc(const DisplayObject* a, const DisplayObject* b);

    explicit BasePlane(double scale = 1, double hScrollRatio = 1, double vScrollRatio = 1);

    double x() const override { return Sprite::x(); }
    void setX(double x) override { Sprite::setX(x); }
    double y() const override { return Sprite::y(); }
    void setY(double y) override { Sprite::setY(y); }
    double scale() const override { return scaleX(); }
    void setScale(double scale) override { Sprite::setScale(scale); }
    IGameScreen* showIn() const override { return _showIn; }
    void setShowIn(IGameScreen* screen) override;
    double hScrollSpeed() const override { return _hScrollSpeed; }
    void setHScrollSpeed(double ratio) override { _hScrollSpeed = ratio; }
    double vScrollSpeed() const override { return _vScrollSpeed; }
    void setVScrollSpeed(double ratio) override { _vScrollSpeed = ratio; }
    bool forCollisionCheck() const override { return _forCollisionCheck; }
    void setForCollisionCheck(bool forCollisionCheck) override { _forCollisionCheck = forCollisionCheck; }

    IShapeCollection* addVisualize(IShapeCollection* collection) override;
    IShapeCollection* removeVisualize(IShapeCollection* collection) override;
    void setFilter(FragmentFilter* filter) override { this->filter = filter; }
    /// Adds a rectangle that catches touches.
    void addTouchArea(double width, double height, double alpha = 0);
    /// Cuts the plane to the screen's rectangle of that size; the offsets are in the plane's own units.
    void clip(double width, double height, double offsetX = NaN, double offsetY = NaN, double offWidth = NaN,
              double offHeight = NaN);

    bool isInited() const override { return _isInited; }
    bool isDisposed() const override { return _isDisposed; }
    bool isDestroy() const { return _isDestroy; }
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }
    /// Both throw.
    IRegistry* registry() const override;
    void setRegistry(IRegistry* registry) override;

    void init() override;
    bool update() override;
    /// Only marks it, for its screen to drop; the children stay until `destroy`.
    void dispose() override { _isDisposed = true; }
    bool destroy(bool validateDispose = false) override;

private:
    bool _isInited = false;
    bool _isDisposed = false;
    bool _isDestroy = false;
    bool _isActivated = true;
    bool _forCollisionCheck = false;
    Weak<IGameScreen> _showIn;
    double _hScrollSpeed;
    double _vScrollSpeed;
    std::vector<Ref<IShapeCollection>> _visualizeList;
};

} // namespace vantor
