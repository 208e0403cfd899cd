/*
 * Builds a dialog around one text field and keeps what was typed once the player confirms. The
 * constructor sets the texts and buttons, the template's initialize handler places the field, and
 * showing the dialog moves the focus into it. Only a confirmation writes the message, so a
 * cancelled dialog leaves the earlier one in place.
 */
#include "vantor/display/responseBoxes/InputBox.h"

#include "platform/device/Device.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

InputBox::InputBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title, const UiText& defaultMessage,
                   const UiText& confirmButtonLabel, const UiText& cancelButtonLabel, bool hasPasteButton)
    : BaseResponseBox(prototype, designer) {
    getTemplate()->setTitle(title.orElse(GUIUtil::_LOCALE_TITLE_INPUT_REQUIRED()));
    getTemplate()->setResponseArea({leftResponse(cancelButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_BACK())),
                                    rightResponse(confirmButtonLabel.orElse(GUIUtil::_LOCALE_LABEL_SUBMIT()))});
    if (hasPasteButton) {
        _btnPaste = getTemplate()->getResponseControl(nullptr, _LOCALE_LABEL_PASTE_FROM_CLIPBOARD(),
                                                      ResponseData::CONTENT_RESPONSE_STYLE, [this] { paste(); });
    }
    _textInput->setPrompt(defaultMessage.orElse(GUIUtil::_LOCALE_PROMPT_INPUT()).shown());
    _textInput->addEventListener(ControlEvent::FOCUS_IN, this, &InputBox::selectPromptText);
}

BaseResponseBox* InputBox::show(bool isModal, const DisplayObjectFactory& customOverlayFactory) {
    // The field can take the focus only once it is on the stage.
    BaseResponseBox* shown = BaseResponseBox::show(isModal, customOverlayFactory);
    _textInput->setFocus();
    _textInput->showFocus();
    return shown;
}

void InputBox::splitContent(int rows) {
    designer()->splitVertical(Highlight::CONTENT, rows, NaN, getTemplate()->contentGap(), {Highlight::CONTENT});
}

void InputBox::templateInitializeHandler() {
    // The rows are cut in both cases. Without a paste button the field takes the whole of
    // "CONTENT" and the rows stay empty.
    splitContent(2);
    if (_btnPaste) {
        addChildWithResize(_textInput, {"CONTENT_0"});
        GUIDesigner::setRatio(addChildWithResize(_btnPaste, {"CONTENT_1"}), 0.25, 0.75);
    } else {
        addChildWithResize(_textInput, {Highlight::CONTENT});
    }
}

void InputBox::rightButtonTriggerHandler() {
    // Stored before the base handler runs, so that whatever the base sets off already finds the
    // new text in `message()`.
    _message = _textInput->text();
    BaseResponseBox::rightButtonTriggerHandler();
}

void InputBox::selectPromptText() {
    // Text equal to the prompt is selected whole, so that typing replaces it. Text of the player's
    // own is not selected.
    if (_textInput->text() == _textInput->prompt()) {
        _textInput->selectAll();
    }
}

void InputBox::paste() {
    // An empty clipboard leaves the field as it is. Anything else replaces the field's whole text.
    if (const std::string text = Device::current().clipboardText(); !text.empty()) {
        _textInput->setText(text);
    }
}

} // namespace vantor
