/*
 * Turns a pair of normal and disabled formats into whatever the given control accepts. The apply
 * method first settles which disabled format and which text form to use, then tests the control's
 * type and passes the result to the first branch that matches. Buttons and text inputs need
 * several settings and have helpers of their own.
 */
#include "vantor/display/fonts/ControlFontFormat.h"

#include "platform/ui/GroupedList.h"
#include "platform/ui/Header.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

namespace vantor {

namespace {

/// A font without a bitmap face is drawn as device text.
LabelFormat labelFormOf(const FontFormat& format, bool useBitmapFont) {
    if (useBitmapFont && format.bitmapFontTextFormat()) {
        return *format.bitmapFontTextFormat();
    }
    return format.elementFormat();
}

void applyToButton(Button& button, const LabelFormats& formats) {
    button.setDefaultLabelFormat(formats.normal);
    button.setLabelFormatFor(ControlState::Disabled, false, formats.disabled);
    // A toggle button has a further disabled state, the selected one, which would otherwise miss
    // the disabled format.
    if (as<ToggleButton>(&button)) {
        button.setLabelFormatFor(ControlState::Disabled, true, formats.disabled);
    }
}

void applyToInput(TextInput& input, const TextFormat& typed, const LabelFormats& formats) {
    // The editor's format is read, changed in colour and alignment, and written back, so its font
    // and size survive. The prompt takes the full formats.
    TextFormat editorFormat = input.textEditor()->format();
    editorFormat.color = typed.color;
    editorFormat.align = typed.align;
    input.textEditor()->setFormat(editorFormat);
    input.promptTextRenderer()->setFormats(formats);
}

} // namespace

void ControlFontFormat::apply(IControl* control, bool ignoreDisabledFormat, bool useBitmapFont) const {
    // A missing or ignored disabled format becomes the normal one, so the branches below can use
    // both without testing for null.
    const FontFormat& disabled = _disabled && !ignoreDisabledFormat ? *_disabled : *_normal;
    // A bitmap renderer asks for the bitmap form even when the caller doesn't; labelFormOf still
    // falls back to the element form if the font lacks one.
    const bool isBitmap = useBitmapFont || as<BitmapFontTextRenderer>(control);
    const LabelFormats formats{labelFormOf(*_normal, isBitmap), labelFormOf(disabled, isBitmap)};

    if (auto* renderer = as<TextRenderer>(control)) {
        // Alignment is passed separately because FontFormat puts none into the element form.
        renderer->setTextAlign(_normal->textFormatAlign());
        renderer->setFormats(formats);
    } else if (auto* scrollText = as<ScrollText>(control)) {
        // Scroll text takes the plain text form, so useBitmapFont makes no difference here.
        scrollText->setTextFormat(_normal->textFormat());
        scrollText->setDisabledTextFormat(disabled.textFormat());
    } else if (auto* button = as<Button>(control)) {
        applyToButton(*button, formats);
    } else if (auto* label = as<Label>(control)) {
        label->setFormats(formats);
    } else if (auto* area = as<TextArea>(control)) {
        area->setFormats(formats);
    } else if (auto* input = as<TextInput>(control)) {
        applyToInput(*input, _normal->textFormat(), formats);
    } else if (auto* header = as<Header>(control)) {
        header->setTitleFormats(formats);
    } else if (auto* toggleSwitch = as<ToggleSwitch>(control)) {
        toggleSwitch->setLabelFormats(formats);
    } else if (auto* groupHeader = as<GroupHeaderRenderer>(control)) {
        // Group headers receive the normal format alone.
        groupHeader->setContentLabelFormat(formats.normal);
    }
}

} // namespace vantor
