#pragma once

#include "platform/ui/TextInput.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {

/// A dialog that asks for one line of text. Texts left empty are the usual ones.
class InputBox : public BaseResponseBox {
public:
    static constexpr SharedText _LOCALE_LABEL_PASTE_FROM_CLIPBOARD{"Paste from Clipboard"};

    /// `defaultMessage` is the field's prompt.
    InputBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title = {},
             const UiText& defaultMessage = {}, const UiText& confirmButtonLabel = {},
             const UiText& cancelButtonLabel = {}, bool hasPasteButton = false);

    TextInput* textInput() const { return _textInput; }
    Button* btnPaste() const { return _btnPaste; }
    /// The text as of the last confirmation; empty before the first.
    const std::string& message() const { return _message; }
    bool isConfirmed() const { return isRightButtonTriggered(); }

    /// Gives the field the focus.
    BaseResponseBox* show(bool isModal = true, const DisplayObjectFactory& customOverlayFactory = {}) override;
    void templateInitializeHandler() override;

protected:
    void rightButtonTriggerHandler() override;
    /// Divides "CONTENT" into equal rows, "CONTENT_0" and so on.
    void splitContent(int rows);

private:
    void selectPromptText();
    void paste();

    Ref<TextInput> _textInput = make<TextInput>();
    Ref<Button> _btnPaste;
    std::string _message;
};

} // namespace vantor
