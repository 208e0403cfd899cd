#pragma once

#include "platform/display/Touch.h"
#include "platform/ui/SkinnedControl.h"

namespace platform {

/// A bubble that points at a display object. It closes, and is disposed with its content, when a finger goes down
/// outside it or when what it points at leaves the stage.
class Callout : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;
    /// How far callouts keep from the edges of the stage.
    static inline Insets stagePadding;

    /// `side` is the side of `origin` on which the bubble stands.
    static Ref<Callout> show(DisplayObject* content, DisplayObject* origin,
                             RelativePosition side = RelativePosition::Top, bool isModal = true);

    /// Dispatches "close" first. Closing again does nothing.
    void close();
    DisplayObject* content() const { return _content; }

    /// The arrow on one edge of the bubble; a negative gap lets it overlap the body.
    void setArrowSkin(RelativePosition edge, DisplayObject* skin, double gap);
    DisplayObject* arrowSkin(RelativePosition edge) const;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Size measureContent() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

private:
    struct Arrow {
        Ref<DisplayObject> skin;
        double gap = 0;
    };

    void pointAtOrigin();
    void onStageTouch(TouchEvent& event);

    Ref<DisplayObject> _content;
    Weak<DisplayObject> _origin;
    RelativePosition _side = RelativePosition::Top;
    std::map<RelativePosition, Arrow> _arrows;
    Ref<DisplayObject> _currentArrow;
};

} // namespace platform
