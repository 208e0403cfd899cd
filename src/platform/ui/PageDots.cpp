/*
 * Draws the pages as a centred row of symbols, rebuilt from the factories at each commit(), and
 * turns a tap beside the selected symbol into a move by one page. The tap handler works on the
 * symbols of the last commit(), so it checks the index against them before use.
 */
#include "platform/ui/PageDots.h"

namespace platform {

void PageDots::onCreated() {
    SkinnedControl::onCreated();
    _touchArea = TouchArea::Whole;
    _symbols = addPart<LayoutGroup>();
    addEventListener(TouchEvent::TOUCH, this, &PageDots::onTouch);
}

void PageDots::setSelectedIndex(int value) {
    if (change(_selectedIndex, value)) {
        dispatchEventWith(Event::CHANGE);
    }
}

void PageDots::setSymbolFactories(SymbolFactory normal, SymbolFactory selected) {
    change(_normalSymbolFactory, std::move(normal));
    change(_selectedSymbolFactory, std::move(selected));
}

void PageDots::commit() {
    SkinnedControl::commit();
    const Ref<HorizontalLayout> row = make<HorizontalLayout>();
    row->gap = _gap;
    row->verticalAlign = VerticalAlign::Middle;
    _symbols->setItemLayout(row);
    _symbols->removeChildren(0, -1, true);
    for (int page = 0; page < _pageCount; ++page) {
        // An empty factory leaves its pages without a symbol, since calling an empty std::function
        // would throw.
        if (const SymbolFactory& factory = page == _selectedIndex ? _selectedSymbolFactory : _normalSymbolFactory) {
            _symbols->addChild(factory());
        }
    }
}

Size PageDots::measureContent() {
    return validatedSize(_symbols);
}

void PageDots::layout() {
    SkinnedControl::layout();
    const Point middle = contentArea().center();
    _symbols->setPosition(middle.x - _symbols->width() / 2, middle.y - _symbols->height() / 2);
}

void PageDots::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    // The index can be set to any number, also since the last commit(), and getChildAt() needs one
    // that exists.
    if (!touch || touch->isCancelled || !isEnabled() || !hitTest(touch->getLocation(this)) || _selectedIndex < 0 ||
        _selectedIndex >= _symbols->numChildren()) {
        return;
    }
    const Rectangle selected = _symbols->getChildAt(_selectedIndex)->bounds();
    // Taken in the row's own coordinates, as the symbol's bounds are. If the selected dot spans 20
    // to 30, a tap at 12 goes back, one at 35 goes on and one at 25 does nothing.
    const double x = touch->getLocation(_symbols).x;
    if (x < selected.x && _selectedIndex > 0) {
        setSelectedIndex(_selectedIndex - 1);
    } else if (x > selected.right() && _selectedIndex + 1 < _pageCount) {
        setSelectedIndex(_selectedIndex + 1);
    }
}

} // namespace platform
