/*
 * Swaps skins in and out of a control's children, and stretches them over it at each draw if
 * asked. Skins set early are added by `initialize`, later ones by `replaceSkin` itself.
 */
#include "vantor/display/components/BaseComponent.h"

namespace vantor {

void BaseComponent::replaceSkin(Ref<DisplayObject>& slot, DisplayObject* skin, int childIndex) {
    // Setting the same skin again must not dispose it.
    if (slot == skin) {
        return;
    }
    if (slot) {
        slot->removeFromParent(true);
    }
    slot = skin;
    if (skin && _showsSkins) {
        addChildAt(skin, childIndex);
    }
    invalidate();
}

void BaseComponent::fillWith(DisplayObject* skin) {
    if (skin) {
        fillArea(skin, {0, 0, actualWidth(), actualHeight()});
    }
}

void BaseComponent::initialize() {
    _showsSkins = true;
    if (_backgroundSkin) {
        addChildAt(_backgroundSkin, 0);
    }
}

void BaseComponent::draw() {
    Control::draw();
    if (autoFillBackgroundSkin) {
        fillWith(_backgroundSkin);
    }
}

void BaseSheet::initialize() {
    // The background goes in first, so that the foreground lands above it.
    BaseComponent::initialize();
    if (_foregroundSkin) {
        addChild(_foregroundSkin);
    }
}

void BaseSheet::draw() {
    BaseComponent::draw();
    if (autoFillForegroundSkin) {
        fillWith(_foregroundSkin);
    }
}

} // namespace vantor
