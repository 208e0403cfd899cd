#pragma once

#include "platform/ui/List.h"

namespace platform {

/// Shows a control as a modal pop-up in the middle of the stage, as wide as its margins allow. A tap beside the
/// control closes it.
class CenteredPopUpContentManager : public virtual Object {
public:
    Insets margin;

    bool isOpen() const { return _content != nullptr; }
    void open(Control* content);
    void close();

private:
    void onStageTouch(TouchEvent& event);

    Ref<Control> _content;
};

/// A button that shows the selected item and opens a list to pick another. It dispatches "change".
class PickerList : public Control {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto BUTTON_STYLE_NAME = "ui-picker-list-button";
    static constexpr auto LIST_STYLE_NAME = "ui-picker-list-list";
    static constexpr auto ITEM_RENDERER_STYLE_NAME = "ui-picker-list-item-renderer";

    /// How the pop-up list is set up, as of the picker's first draw.
    struct ListProperties {
        Ref<Layout> layout;
        /// For a theme that makes the layout: what it should leave alone.
        std::optional<double> gap;
        std::optional<Insets> padding;
        ScrollPolicy verticalScrollPolicy = ScrollPolicy::Auto;
        std::string customItemRendererStyleName;
        ItemRendererFactory itemRendererFactory;
        TextRendererFactory itemLabelFactory;
        Ref<DisplayObject> backgroundSkin;
    };

    ListProperties listProperties;
    Ref<CenteredPopUpContentManager> popUpContentManager;
    ButtonFactory buttonFactory;
    /// The button's label for the selected item; by default that of a `ListItem`.
    ItemRenderer::ItemFunction<std::string> labelFunction;

    ListCollection* dataProvider() const { return _list->dataProvider(); }
    /// Selects the first item.
    void setDataProvider(ListCollection* collection);
    int selectedIndex() const { return _list->selectedIndex(); }
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }
    Object* selectedItem() const { return _list->selectedItem(); }

    /// Exists from the first draw on.
    Button* button() const { return _button; }
    List* list() const { return _list; }
    void openList();
    void closeList();

    void dispose() override;

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measure() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

private:
    void setUpList();

    Ref<Button> _button;
    Ref<List> _list;
};

} // namespace platform
