#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Layouts.h"

namespace platform {

/// A container that places its children by a layout. Without one it leaves them where they are and measures
/// as far as they reach.
class LayoutGroup : public Control {
public:
    Layout* itemLayout() const { return _layout; }
    void setItemLayout(Layout* layout);

    /// Adds a child that an `AnchorLayout` places.
    void addAnchored(DisplayObject* child, const Anchors& anchors);
    void addChildAt(DisplayObject* child, int index) override;
    DisplayObject* removeChildAt(int index, bool dispose = false) override;

protected:
    Size measure() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

private:
    /// Places the children in a view port of this size, and answers the room they take.
    Size arrangeChildren(Size viewPort);
    Anchors anchorsOf(const DisplayObject* child) const;

    Ref<Layout> _layout;
    std::vector<std::pair<Weak<DisplayObject>, Anchors>> _anchors;
};

/// Moves and sizes an item as its cell says.
void placeInCell(DisplayObject* item, const Layout::Cell& cell);

} // namespace platform
