/*
 * Makes room for two bars by shrinking the window in which the content scrolls. measure() adds
 * paddings and then bars around the content, and windowArea() takes the same amounts off again.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

namespace platform {

void Panel::onCreated() {
    ScrollContainer::onCreated();
    _header = addPart<Header>(headerStyleName());
}

void Panel::setFooter(Control* footer) {
    if (_footer != footer) {
        if (_footer) {
            removeChild(_footer);
        }
        if (footer) {
            addChild(footer);
        }
        change(_footer, Ref<Control>(footer));
    }
}

Insets Panel::bars() const {
    return {.top = _header->height(), .bottom = _footer ? _footer->height() : 0};
}

Size Panel::measure() {
    double widestBar = 0;
    _header->setWidth(explicitWidth());
    _header->setMaxWidth(maxWidth());
    for (Control* bar : {static_cast<Control*>(_header), _footer.get()}) {
        if (bar) {
            bar->validate();
            widestBar = std::max(widestBar, bar->preferredSize().width);
        }
    }
    // A content height of 100 with vertical paddings of 20, a header of 40 and a footer of 30
    // makes 190. The width is at least that of the wider bar.
    return largerOf({widestBar, 0}, bars().around(padding().around(measureContent())));
}

Rectangle Panel::windowArea() const {
    Insets insets = padding();
    insets.top += bars().top;
    insets.bottom += bars().bottom;
    return insets.inside(actualSize());
}

void Panel::layout() {
    _header->setWidth(actualWidth());
    _header->validate();
    if (_footer) {
        _footer->setWidth(actualWidth());
        _footer->setY(actualHeight() - validatedSize(_footer).height);
    }
    // Comes after the bars, whose heights at their final width decide the window area.
    ScrollContainer::layout();
}

} // namespace platform
