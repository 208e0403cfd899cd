#pragma once

#include "platform/ui/ImageLoader.h"
#include "platform/ui/ToggleButton.h"

namespace platform {

class ListBase;

/// One row of a list: a toggle button that takes its label, icon and accessory from an item. A list hands the same
/// renderer one item after another as it scrolls.
class ItemRenderer : public ToggleButton {
public:
    static constexpr auto ACCESSORY_LABEL_STYLE_NAME = "ui-item-renderer-accessory-label";

    template <class Result>
    using ItemFunction = std::function<Result(Object* item)>;

    /// How the parts are read from an item. Label and icon default to those of a `ListItem`.
    /// They are consulted whenever the data is committed.
    ItemFunction<std::string> labelFunction;
    ItemFunction<ImageSource> iconSourceFunction;
    /// The accessory is the first of these that is set. `accessoryFunction` is asked once for each item that the
    /// renderer is given, not each time the item is updated.
    ItemFunction<Ref<DisplayObject>> accessoryFunction;
    ItemFunction<ImageSource> accessorySourceFunction;
    ItemFunction<std::string> accessoryLabelFunction;

    bool itemHasLabel = true;
    bool itemHasIcon = true;
    bool itemHasAccessory = true;
    /// Without one, a plain image loader is made.
    ImageLoaderFactory iconLoaderFactory;
    ImageLoaderFactory accessoryLoaderFactory;

    /// The picture that says that a row leads on to another list; a theme sets it.
    static inline Ref<Texture> drillDownAccessoryTexture;

    ItemRenderer();

    Object* data() const { return _data; }
    virtual void setData(Object* item);
    /// Has `commitData` run again at the next draw.
    void invalidateData();
    ListBase* owner() const;
    /// The row's place in its list, or in its group.
    int index() const { return _index; }
    void setOwner(ListBase* owner, int index);

    /// Shows the item's icon; nothing while the item has none.
    ImageLoader* iconLoader() const { return _iconLoader; }
    DisplayObject* accessory() const { return _accessory; }
    RelativePosition accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(RelativePosition value) { change(_accessoryPosition, value); }
    /// NaN is the icon's gap. `Infinity` pushes a left or right accessory to the row's edge.
    double accessoryGap() const { return _accessoryGap; }
    void setAccessoryGap(double value) { change(_accessoryGap, value); }
    Point accessoryOffset() const { return _accessoryOffset; }
    void setAccessoryOffsetX(double value) { change(_accessoryOffset.x, value); }
    void setAccessoryOffsetY(double value) { change(_accessoryOffset.y, value); }

    /// A touchable control as the accessory takes its own touches; all others are the row's.
    DisplayObject* hitTest(Point localPoint, bool forTouch = false) override;

protected:
    void commit() override;
    void layout() override;
    void trigger() override;
    DisplayObject* chooseIcon() override;
    Cluster arrangeContent(Size room, Size spread) override;

    /// Takes label, icon and accessory from the item.
    virtual void commitData();
    virtual Ref<DisplayObject> itemToAccessory(Object* item);
    /// Disposes the accessory that it replaces.
    virtual void replaceAccessory(DisplayObject* accessory);
    /// Runs at each draw, after the data has been committed and before the row is measured.
    virtual void refreshAccessory();

private:
    void commitIcon();

    Ref<Object> _data;
    bool _isDataInvalid = true;
    Weak<ListBase> _owner;
    int _index = -1;
    Ref<ImageLoader> _iconLoader;
    Ref<DisplayObject> _accessory;
    /// The item that the accessory was made for.
    Weak<Object> _accessoryItem;
    RelativePosition _accessoryPosition = RelativePosition::Right;
    double _accessoryGap = NaN;
    Point _accessoryOffset;
};

using ItemRendererFactory = std::function<Ref<ItemRenderer>()>;

class DefaultListItemRenderer : public ItemRenderer {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
};

class DefaultGroupedListItemRenderer : public ItemRenderer {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
};

} // namespace platform
