#pragma once

#include "platform/display/Touch.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SkinnedControl.h"

namespace platform {

/// A row of one dot for each page. A tap on either side of the selected dot moves the selection that way.
/// It dispatches "change".
class PageDots : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;

    using SymbolFactory = std::function<Ref<DisplayObject>()>;

    int pageCount() const { return _pageCount; }
    void setPageCount(int value) { change(_pageCount, value); }
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int value);
    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }
    void setSymbolFactories(SymbolFactory normal, SymbolFactory selected);

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void layout() override;

private:
    void onTouch(TouchEvent& event);

    int _pageCount = 1;
    int _selectedIndex = 0;
    double _gap = 0;
    SymbolFactory _normalSymbolFactory;
    SymbolFactory _selectedSymbolFactory;
    Ref<LayoutGroup> _symbols;
};

} // namespace platform
