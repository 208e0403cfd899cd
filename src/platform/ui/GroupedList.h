#pragma once

#include "platform/ui/ListBase.h"

namespace platform {

/// The row above or below a group of a grouped list. It shows a `ListItem`: its picture if it has one, else its label.
class GroupHeaderRenderer : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;

    /// Without one, a plain image loader is made.
    ImageLoaderFactory contentLoaderFactory;

    ListItem* data() const { return _data; }
    void setData(ListItem* item) { change(_data, Ref<ListItem>(item)); }
    void setContentLabelFormat(const LabelFormat& format) { change(_format, format); }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void layout() override;

private:
    Ref<ListItem> _data;
    LabelFormat _format;
    Ref<DisplayObject> _content;
};

/// A scrolling list of the groups of a `HierarchicalCollection`, each between its header and its footer.
class GroupedList : public ListBase {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto INSET_STYLE_NAME = "ui-inset-grouped-list";
    static constexpr auto INSET_HEADER_STYLE_NAME = "ui-inset-group-header";
    static constexpr auto INSET_FOOTER_STYLE_NAME = "ui-inset-group-footer";

    /// Tokens for the header and the footer rows.
    std::string customHeaderRendererStyleName;
    std::string customFooterRendererStyleName;

    HierarchicalCollection* dataProvider() const { return _dataProvider; }
    void setDataProvider(HierarchicalCollection* collection);

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    std::vector<Row> collectRows() const override;
    Ref<Control> createRenderer(RowKind kind) override;
    void bindRenderer(Control* renderer, const Row& row) override;
    void onItemUpdated(int index) override;

private:
    Ref<HierarchicalCollection> _dataProvider;
};

} // namespace platform
