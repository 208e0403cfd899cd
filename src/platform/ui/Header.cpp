#include "platform/ui/Header.h"

#include <algorithm>

namespace platform {

void Header::setItems(Items left, Items right) {
    for (auto [items, next] : {std::pair(&_leftItems, &left), std::pair(&_rightItems, &right)}) {
        for (DisplayObject* item : *items) {
            removeChild(item);
        }
        *items = std::move(*next);
        for (DisplayObject* item : *items) {
            addChild(item);
        }
    }
    invalidate();
}

void Header::initialize() {
    _titleRenderer = TextRenderer::create();
    addChild(_titleRenderer);
}

void Header::commit() {
    SkinnedControl::commit();
    _titleRenderer->setText(_title);
    _titleRenderer->setIsEnabled(isEnabled());
    // A long title takes a second line rather than losing its end.
    _titleRenderer->setWordWrap(true);
    if (_titleFormats.isGiven()) {
        _titleRenderer->setFormats(_titleFormats);
    }
}

Size Header::endSize(const Items& items) const {
    Size size{items.empty() ? 0 : _titleGap - _gap, 0};
    for (DisplayObject* item : items) {
        const Size itemSize = validatedSize(item);
        size = {size.width + itemSize.width + _gap, std::max(size.height, itemSize.height)};
    }
    return size;
}

Size Header::measureContent() {
    const Size end = largerOf(endSize(_leftItems), endSize(_rightItems));
    _titleRenderer->setMaxWidth(std::max(availableContentSize().width - 2 * end.width, 0.0));
    const Size title = validatedSize(_titleRenderer);
    return {title.width + 2 * end.width, std::max(title.height, end.height)};
}

void Header::layout() {
    SkinnedControl::layout();
    const Rectangle area = contentArea();
    const auto placeFrom = [&](double x, const Items& items) {
        for (DisplayObject* item : items) {
            item->setPosition(x, area.center().y - item->height() / 2);
            x += item->width() + _gap;
        }
    };
    placeFrom(area.x, _leftItems);
    placeFrom(area.right() - endSize(_rightItems).width + _titleGap, _rightItems);
    placeFrom(area.center().x - _titleRenderer->width() / 2, {_titleRenderer});
}

} // namespace platform
