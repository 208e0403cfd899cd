/*
 * Puts one given control into a dialog, either in the designer's area or in a centred one made to
 * its measure. The control is held from construction on, and joins the display when the template
 * is initialized.
 */
#include "vantor/display/responseBoxes/ContentBox.h"

#include "vantor/display/InterfaceTexts.h"

namespace vantor {

namespace {

Ref<GUIDesigner> designerAround(const Control& content, double width, double height) {
    width = orElse(width, content.width());
    height = orElse(height, content.height());
    // By now NaN has been replaced by the content's own length, so NaN or 0 here means that
    // neither source gave one. A NaN width with content 400 wide gives 400.
    if (orElse(width, 0) == 0) {
        throw ArgumentError("[WARNING] Need declare content width");
    }
    if (orElse(height, 0) == 0) {
        throw ArgumentError("[WARNING] Need declare content height");
    }
    return GUIDesigner::createCenterGUI(width, height);
}

} // namespace

// With `autoFitContent` the content is measured before the base is built, so it must exist and,
// unless both lengths are passed, have its size already.
ContentBox::ContentBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, Control* content,
                       bool autoFitContent, double contentWidth, double contentHeight)
    : BaseResponseBox(prototype,
                      autoFitContent ? designerAround(*content, contentWidth, contentHeight).get() : designer),
      _content(content) {
    getTemplate()->setTitle(title);
}

void ContentBox::templateInitializeHandler() {
    addChildWithResize(_content, {Highlight::CONTENT});
}

SimpleBox::SimpleBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, Control* content,
                     bool autoFitContent, const UiText& buttonLabel, Responses moreButtons)
    : ContentBox(prototype, designer, title, content, autoFitContent) {
    // Inserted at the front, so the back button precedes the caller's responses.
    moreButtons.insert(moreButtons.begin(), leftResponse(buttonLabel.orElse(InterfaceTexts::_LOCALE_LABEL_BACK())));
    getTemplate()->setResponseArea(std::move(moreButtons));
}

} // namespace vantor
