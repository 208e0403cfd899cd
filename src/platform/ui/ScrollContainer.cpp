#include "platform/ui/ScrollContainer.h"

namespace platform {

void ScrollContainer::onCreated() {
    Scroller::onCreated();
    _content = make<LayoutGroup>();
    viewPort()->addChild(_content);
}

Size ScrollContainer::arrangeViewPort(Size window) {
    // The layout aligns and stretches within the window, and its content may still reach beyond it.
    _content->setSize(window.width, window.height);
    _content->validate();
    return _content->preferredSize();
}

} // namespace platform
