#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Scroller.h"

namespace platform {

/// A layout group that scrolls.
class ScrollContainer : public Scroller {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto TOOLBAR_STYLE_NAME = "ui-toolbar";

    /// Takes the children and the layout.
    LayoutGroup* content() const { return _content; }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    Size arrangeViewPort(Size window) override;
    void onChildResized() override { invalidate(); }

private:
    Ref<LayoutGroup> _content;
};

} // namespace platform
