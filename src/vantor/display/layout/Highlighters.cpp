/*
 * Turns each kind of highlighter into calls on a designer, so that a layout can be put together as
 * a list of steps. The frame and dock variants describe themselves as rows and go through lay,
 * which adds the shared insets and ratio flag, while the screen and content variants write to the
 * designer directly.
 */
#include "vantor/display/layout/Highlighters.h"

#include "platform/display/Engine.h"
#include "vantor/constants/Highlight.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace vantor {

void BaseHighlighter::lay(GUIDesigner& designer, const std::vector<LayoutRow>& rows) const {
    designer.buildStructure(rows, {}, _resize, _useRatio);
}

void AreaHighlighter::buildTo(GUIDesigner& designer) {
    lay(designer, {GUIDesigner::buildEmptyRow(NaN, _name)});
}

void ScreenHighlighter::buildTo(GUIDesigner& designer) {
    // The area is set without passing through lay, so neither insets nor the ratio flag apply to
    // it.
    designer.set(_name, truncated({0, 0, mainStage()->stageWidth(), mainStage()->stageHeight()}));
}

TopDockHighlighter::TopDockHighlighter(double height, const std::string& name, const Resize& resize, bool useRatio)
    : BaseHighlighter(name.empty() ? Highlight::TOP_DOCK : name, resize, useRatio), _height(height) {}

void TopDockHighlighter::buildTo(GUIDesigner& designer) {
    // The unnamed row of NaN height takes what the dock leaves and so holds the dock against the
    // top edge.
    lay(designer, {GUIDesigner::buildEmptyRow(_height, _name), GUIDesigner::buildEmptyRow(NaN)});
}

BottomDockHighlighter::BottomDockHighlighter(double height, const std::string& name, const Resize& resize,
                                             bool useRatio)
    : BaseHighlighter(name.empty() ? Highlight::BOTTOM_DOCK : name, resize, useRatio), _height(height) {}

void BottomDockHighlighter::buildTo(GUIDesigner& designer) {
    lay(designer, {GUIDesigner::buildEmptyRow(NaN), GUIDesigner::buildEmptyRow(_height, _name)});
}

ContentHighlighter::ContentHighlighter(const std::string& name, const Resize& resize)
    : BaseHighlighter(name.empty() ? Highlight::CONTENT : name, resize) {}

void ContentHighlighter::buildTo(GUIDesigner& designer) {
    designer.setContent(_name, _resize);
}

void GroupHighlighter::buildTo(GUIDesigner& designer) {
    for (IHighlighter* member : _list) {
        member->buildTo(designer);
    }
}

} // namespace vantor
