#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

/// Owns children and draws them in order, the last on top. An index outside the list is a `RangeError`.
class DisplayObjectContainer : public DisplayObject {
public:
    /// Takes the child from its old parent, if it has one.
    virtual void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    virtual void addChildAt(DisplayObject* child, int index);
    /// Does nothing with an object that is not a child.
    void removeChild(DisplayObject* child, bool dispose = false);
    virtual DisplayObject* removeChildAt(int index, bool dispose = false);
    /// Both ends included; an end of -1 stands for the last child.
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    std::span<const Ref<DisplayObject>> childSpan() const final { return _children; }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view childName) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject* child) const;
    virtual void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    void sortChildren(const std::function<bool(DisplayObject*, DisplayObject*)>& isBelow);
    /// Whether the object is this one or lies anywhere under it.
    bool contains(const DisplayObject* object) const;

    /// Cuts drawing, touches and bounds to a rectangle of this object's space.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    virtual void setClipRect(const std::optional<Rectangle>& clipRect) { _clipRect = clipRect; }

    /// Disposes the children too.
    void dispose() override;
    Rectangle boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;
    void render(Painter& painter) override;

    /// Touches on its children count as touches on it.
    bool touchGroup = false;

private:
    std::vector<Ref<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
};

/// The plain container.
class Sprite : public DisplayObjectContainer {};

/// A sprite with a depth. Everything in this game lies at depth 0, so it is drawn flat.
class Sprite3D : public Sprite {
public:
    double z = 0;
};

/// Appends `root` and everything under it that `isWanted`, parents first.
void collectDescendants(DisplayObject* root, const std::function<bool(DisplayObject*)>& isWanted,
                        std::vector<DisplayObject*>& found);

} // namespace platform
