#pragma once

#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {

/// A dialog with a title and one control that fills its content area. It has no responses of its own.
class ContentBox : public BaseResponseBox {
public:
    /// With `autoFitContent` the dialog ignores `designer`: it is centred, at the given size or else the content's.
    ContentBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, Control* content,
               bool autoFitContent = false, double contentWidth = NaN, double contentHeight = NaN);

    Control* content() const { return _content; }
    void templateInitializeHandler() override;

private:
    Ref<Control> _content;
};

/// A content box with a back button, followed by any further responses.
class SimpleBox : public ContentBox {
public:
    SimpleBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, Control* content,
              bool autoFitContent = false, const UiText& buttonLabel = {}, Responses moreButtons = {});
};

} // namespace vantor
