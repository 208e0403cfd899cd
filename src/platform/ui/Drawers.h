#pragma once

#include "platform/tween/Juggler.h"
#include "platform/ui/Control.h"
#include "platform/ui/TouchTracker.h"

namespace platform {

/// Content that slides down to uncover a drawer above it. It dispatches "open" and "close" when a slide has ended.
class Drawers : public Control, public IAnimatable {
public:
    /// Seconds that a whole slide takes.
    double openOrCloseDuration = 0.25;

    DisplayObject* content() const { return _content; }
    void setContent(DisplayObject* content);
    DisplayObject* topDrawer() const { return _topDrawer; }
    void setTopDrawer(DisplayObject* drawer);

    /// True from the moment it starts to open until it starts to close.
    bool isTopDrawerOpen() const { return _isOpen; }
    void toggleTopDrawer();

    void advanceTime(double seconds) override;

protected:
    void onCreated() override;
    Size measure() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

    /// A drag down from the content's top edge opens the drawer, and a drag up closes it.
    virtual void touchHandler(TouchEvent& event);

private:
    Ref<DisplayObject> _content;
    Ref<DisplayObject> _topDrawer;
    Ref<Sprite> _contentHolder = make<Sprite>();
    Ref<Sprite> _drawerHolder = make<Sprite>();
    bool _isOpen = false;
    /// From 0, closed, to 1.
    double _progress = 0;
    double _touchStartY = 0;
    TouchTracker _touch;
};

} // namespace platform
