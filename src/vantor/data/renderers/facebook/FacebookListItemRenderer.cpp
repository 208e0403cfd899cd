/*
 * Adapts a list row to Facebook users: it picks the picture and, once `showIndex` has been called,
 * keeps a rank label up to date and above the row's other children.
 */
#include "vantor/data/renderers/facebook/FacebookListItemRenderer.h"

#include "vantor/data/renderers/facebook/FacebookUserData.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

FacebookListItemRenderer::FacebookListItemRenderer(bool hasBubbleTrigger) : SimpleListItemRenderer(hasBubbleTrigger) {
    iconSourceFunction = [](Object* item) {
        const auto* user = as<FacebookUserData>(item);
        return user ? user->source() : ImageSource();
    };
}

void FacebookListItemRenderer::showIndex(double offsetX, double offsetY, std::string_view style) {
    _txtIndex = GUIUtil::createGUIRenderer(" ", style);
    _txtIndex->setPosition(offsetX, offsetY);
    addChild(_txtIndex);
}

void FacebookListItemRenderer::commitData() {
    SimpleListItemRenderer::commitData();
    if (_txtIndex) {
        const auto* user = as<FacebookUserData>(data());
        // Rank 0 is shown and -1 is hidden. Data that is not a user hides the label too, so no
        // earlier rank stays visible.
        _txtIndex->setVisible(user && user->index >= 0);
        _txtIndex->setText(user ? std::to_string(user->index) : " ");
    }
}

void FacebookListItemRenderer::layout() {
    SimpleListItemRenderer::layout();
    if (_txtIndex) {
        // Repeated after the base layout, so that children it may have added do not cover the
        // label.
        setChildIndex(_txtIndex, numChildren() - 1);
    }
}

} // namespace vantor
