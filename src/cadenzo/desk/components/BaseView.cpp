/*
 * Sizes a view to the stage less its margins and places children in the named areas of _designer.
 * On a stage 400 wide, a margin of 10 leaves 380. Subclasses must build the designer's structure
 * before they call fill() or addText().
 */
#include "cadenzo/desk/components/BaseView.h"

#include "platform/display/Engine.h"
#include "platform/ui/TextRenderer.h"

namespace cadenzo {

BaseView::BaseView(double height, double margin)
    : _designer(make<GUIDesigner>(0, 0, mainStage()->stageWidth() - 2 * margin, height - 2 * margin)),
      _outerHeight(height) {
    setPosition(margin, margin);
    setSize(_designer->width(), _designer->height());
}

void BaseView::fill(DisplayObject* child, const AreaNames& names, const Resize& resize) {
    addChild(_designer->getRect(names, resize, child));
}

void BaseView::addText(TextRenderer* text, const AreaNames& names) {
    text->setWidth(_designer->getSize(names).width);
    addChild(text);
    // The text needs its final size before it can be aligned.
    text->validate();
    _designer->align(names, text, Border::MIDDLE_LEFT);
}

} // namespace cadenzo
