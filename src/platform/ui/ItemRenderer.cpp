#include "platform/ui/ItemRenderer.h"

#include "platform/ui/ListBase.h"

namespace platform {

namespace {

bool isEmpty(const ImageSource& source) {
    return source == ImageSource(Ref<Texture>()) || source == ImageSource(std::string());
}

} // namespace

ItemRenderer::ItemRenderer() {
    setIsToggle(false);
    labelFunction = ListItem::labelOf;
    iconSourceFunction = [](Object* item) {
        const auto* plain = as<ListItem>(item);
        return plain ? plain->texture : nullptr;
    };
}

void ItemRenderer::setData(Object* item) {
    if (_data != item) {
        _data = item;
        invalidateData();
    }
}

void ItemRenderer::invalidateData() {
    _isDataInvalid = true;
    invalidate();
}

ListBase* ItemRenderer::owner() const {
    return _owner;
}

void ItemRenderer::setOwner(ListBase* owner, int index) {
    _owner = owner;
    _index = index;
}

void ItemRenderer::commit() {
    if (std::exchange(_isDataInvalid, false)) {
        commitData();
    }
    refreshAccessory();
    ToggleButton::commit();
}

void ItemRenderer::commitData() {
    if (itemHasLabel) {
        setLabel(_data && labelFunction ? labelFunction(_data) : "");
    }
    commitIcon();
    replaceAccessory(_data && itemHasAccessory ? itemToAccessory(_data) : nullptr);
    _accessoryItem = _data;
}

void ItemRenderer::commitIcon() {
    const ImageSource source = _data && itemHasIcon && iconSourceFunction ? iconSourceFunction(_data) : ImageSource();
    if (isEmpty(source)) {
        _iconLoader.reset();
        return;
    }
    if (!_iconLoader) {
        _iconLoader = ImageLoader::create(iconLoaderFactory);
    }
    _iconLoader->setSource(source);
}

Ref<DisplayObject> ItemRenderer::itemToAccessory(Object* item) {
    if (accessoryFunction) {
        return _accessory && _accessoryItem == item ? _accessory : accessoryFunction(item);
    }
    if (accessorySourceFunction) {
        const Ref<ImageLoader> loader = as<ImageLoader>(_accessory) ? as<ImageLoader>(_accessory)
                                                                    : ImageLoader::create(accessoryLoaderFactory).get();
        loader->setTouchable(false);
        loader->setSource(accessorySourceFunction(item));
        return loader;
    }
    if (accessoryLabelFunction) {
        Ref<TextRenderer> text = as<TextRenderer>(_accessory);
        if (!text) {
            text = TextRenderer::create();
            text->styleNameList().add(ACCESSORY_LABEL_STYLE_NAME);
            text->setTouchable(false);
        }
        text->setText(accessoryLabelFunction(item));
        return text;
    }
    return nullptr;
}

void ItemRenderer::replaceAccessory(DisplayObject* accessory) {
    if (_accessory && _accessory != accessory) {
        removeChild(_accessory, true);
    }
    replaceChild(_accessory, accessory);
}

void ItemRenderer::refreshAccessory() {
    if (auto* control = as<IControl>(_accessory)) {
        control->setIsEnabled(isEnabled());
    }
}

DisplayObject* ItemRenderer::chooseIcon() {
    // The item's icon takes the place of the default one, not of those of special states.
    DisplayObject* icon = ToggleButton::chooseIcon();
    return _iconLoader && icon == defaultIcon() ? _iconLoader.get() : icon;
}

Button::Cluster ItemRenderer::arrangeContent(Size room, Size spread) {
    const double accessoryGap = orElse(_accessoryGap, gap());
    const double taken = widthBeside(_accessory, _accessoryPosition, accessoryGap);
    Cluster rest =
        ToggleButton::arrangeContent({room.width - taken, room.height}, {spread.width - taken, spread.height});
    return join(std::move(rest), clusterOf(_accessory), _accessoryPosition, accessoryGap, spread);
}

void ItemRenderer::layout() {
    ToggleButton::layout();
    applyOffset(_accessory, _accessoryPosition, _accessoryOffset);
}

DisplayObject* ItemRenderer::hitTest(Point localPoint, bool forTouch) {
    if (as<Control>(_accessory) && !isHiddenFrom(forTouch)) {
        const Point inAccessory = _accessory->transformationMatrix().inverted().apply(localPoint);
        if (DisplayObject* hit = _accessory->hitTest(inAccessory, forTouch)) {
            return hit;
        }
    }
    return ToggleButton::hitTest(localPoint, forTouch);
}

void ItemRenderer::trigger() {
    if (!_owner) {
        ToggleButton::trigger();
        return;
    }
    // A listener may hand this renderer another item.
    Object* const wanted = isToggle() && isSelected() ? nullptr : _data.get();
    Button::trigger();
    if (_owner->isSelectable()) {
        _owner->setSelectedItem(wanted);
    }
}

} // namespace platform
