#pragma once

#include "vantor/game/coordination/ICoordination.h"
#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/shapes/IShapeCollection.h"
#include "vantor/game/shapes/PreventDispatcher.h"

namespace vantor {

/// The pictures of a game object. While it follows a coordination, it takes position, rotation, scale and mirroring
/// from there, and refuses to have them written. Mirroring is the sign of the scale.
class FrameCollection2D : public FilteredSprite, public virtual IShapeCollection {
public:
    explicit FrameCollection2D(ICoordination* snapTo = nullptr, bool touchable = false);

    ICoordination* snapTo() const { return _snapTo; }
    void setSnapTo(ICoordination* coordination) { _snapTo = coordination; }
    IGameObject* owner() const override { return _owner; }
    void setOwner(IGameObject* owner) override;
    IBasePlane* displayAt() const override { return _displayAt; }
    void setDisplayAt(IBasePlane* plane) override;
    bool updateOnceOnly() const override { return _updateOnceOnly; }
    void setUpdateOnceOnly(bool updateOnceOnly) override { _updateOnceOnly = updateOnceOnly; }
    bool hasChanged() const override { return _hasDimensionChanged; }
    void setChanged(bool hasChanged) override { _hasDimensionChanged = hasChanged; }

    bool visible() const override { return Sprite::visible(); }
    /// Warns, since the activation decides the visibility too.
    void setVisible(bool visible) override;
    void setX(double x) override;
    void setY(double y) override;
    double z() const { return _z; }
    void setZ(double z);
    void setRotation(double rotation) override;
    /// These keep the present mirroring.
    void setScaleX(double scaleX) override;
    void setScaleY(double scaleY) override;
    bool isMirrorX() const { return scaleX() < 0; }
    void setMirrorX(bool isMirrored);
    bool isMirrorY() const { return scaleY() < 0; }
    void setMirrorY(bool isMirrored);
    void setPivotX(double pivotX) override;
    void setPivotY(double pivotY) override;
    void setAlpha(double alpha) override;
    void setClipRect(const std::optional<Rectangle>& clipRect) override;
    /// Tints every child that has a colour.
    void setColor(std::uint32_t color);
    /// Where a point of its plane lies on the stage.
    Point getGlobalPosition(double x, double y) const;

    bool isInited() const override { return _baseCycle.isInited(); }
    bool isDisposed() const override { return _baseCycle.isDisposed(); }
    bool isDestroy() const { return _baseCycle.isDestroy(); }
    bool isActivated() const override { return _baseCycle.isActivated(); }
    /// An inactive collection is hidden.
    void setActivated(bool isActivated) override;
    IRegistry* registry() const override { return _baseCycle.registry(); }
    void setRegistry(IRegistry* registry) override { _baseCycle.setRegistry(registry); }
    bool canRecycle() const override { return _baseCycle.canRecycle(); }
    const std::string& recycleKey() const override { return _baseCycle.recycleKey(); }
    Object* recycleBin() const override { return _baseCycle.recycleBin(); }
    void setRecycle(std::string key, Object* recycleBin = nullptr) override;
    void setRecycleByClassName(const Object* item, Object* recycleBin = nullptr) override;

    void init() override;
    void reset(std::string_view type = {}) override;
    /// False when there was nothing to do.
    bool update() override;
    /// Only marks it; the children stay until `destroy`.
    void dispose() override { _baseCycle.dispose(); }
    bool destroy(bool validateDispose = false) override;

protected:
    /// While the alert is off, followed properties can be written.
    void turnOnAlert() { _showAlert = true; }
    void turnOffAlert() { _showAlert = false; }
    /// Whether this update takes over the coordination's state.
    virtual bool shouldFollow() const { return _snapTo; }
    /// Runs in an update in which following has changed anything.
    virtual void refreshRect() {}
    virtual void onActivationChanged(bool isActivated);

private:
    bool mayWriteFollowed() const;
    /// Marks the collection changed if the two differ.
    void noteChange(double before, double after) { _hasDimensionChanged |= before != after; }
    void storeScale(double scaleX, double scaleY);
    void follow();

    LeafCycle _baseCycle;
    Ref<ICoordination> _snapTo;
    Weak<IBasePlane> _displayAt;
    Weak<IGameObject> _owner;
    std::optional<Rectangle> _storeClipRect;
    double _z = NaN;
    bool _updateOnceOnly = false;
    bool _hasDimensionChanged = true;
    bool _showAlert = true;
};

} // namespace vantor
