#pragma once

#include "platform/ui/ListBase.h"

namespace platform {

/// A scrolling list of the items of a `ListCollection`.
class List : public ListBase {
public:
    static inline StyleProvider globalStyleProvider;

    ListCollection* dataProvider() const { return _dataProvider; }
    /// Another collection clears the selection and scrolls to the start.
    void setDataProvider(ListCollection* collection);

    /// -1 when nothing is selected.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    /// Scrolls a row into the middle of the view, or to its page.
    void scrollToDisplayIndex(int index, double animationDuration = 0);

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    std::vector<Row> collectRows() const override;
    Ref<Control> createRenderer(RowKind kind) override;
    void onItemUpdated(int index) override;

private:
    Ref<ListCollection> _dataProvider;
};

} // namespace platform
