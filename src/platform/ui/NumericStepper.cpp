/*
 * Both buttons and the typed text end in setValue(), so every number that the user enters is
 * rounded to the step and kept within the bounds there. The field only mirrors the value: commit()
 * writes it out and measures the three parts afresh. measureContent() and layout() then work from
 * the preferred sizes found there.
 */
#include "platform/ui/NumericStepper.h"

#include <algorithm>

namespace platform {

void NumericStepper::onCreated() {
    RangeControl::onCreated();
    setStep(1);
    _decrementButton = addPart<Button>();
    _textInput = addPart<TextInput>(TEXT_INPUT_STYLE_NAME);
    _incrementButton = addPart<Button>();
    _decrementButton->addEventListener(Event::TRIGGERED, this, [this] { setValue(value() - step()); });
    _incrementButton->addEventListener(Event::TRIGGERED, this, [this] { setValue(value() + step()); });
    _textInput->textEditor()->setIsMultiline(false);
    _textInput->textEditor()->setFormat({.font = {}, .align = "center"});
    _textInput->setRestrict("0-9.\\-");
    _textInput->addEventListener(ControlEvent::ENTER, this, &NumericStepper::takeTypedValue);
    _textInput->addEventListener(ControlEvent::FOCUS_OUT, this, &NumericStepper::takeTypedValue);
}

// Text that converts to NaN leaves the value as it was, because setValue() ignores NaN. With
// bounds 0 to 10 and a step of 1, a typed 3.6 becomes 4 and a typed 25 becomes 10.
void NumericStepper::takeTypedValue() {
    setValue(textToNumber(_textInput->text()));
    // The field shows the value again, also where that has not changed.
    invalidate();
}

void NumericStepper::commit() {
    RangeControl::commit();
    _textInput->setText(numberToText(value()));
    for (Control* part : parts()) {
        part->setIsEnabled(isEnabled());
        // The width of the last layout would hold its label back.
        part->setWidth(NaN);
        // Brings preferredSize() up to date for measureContent() and layout().
        part->validate();
    }
}

std::array<Control*, 3> NumericStepper::parts() const {
    return {_decrementButton, _textInput, _incrementButton};
}

Size NumericStepper::measureContent() {
    Size size;
    for (const Control* part : parts()) {
        size = {size.width + part->preferredSize().width, std::max(size.height, part->preferredSize().height)};
    }
    return size;
}

void NumericStepper::layout() {
    RangeControl::layout();
    const Rectangle area = contentArea();
    const Size button = largerOf(_decrementButton->preferredSize(), _incrementButton->preferredSize());
    // The cap of a third keeps room for the field: in a width of 90 with buttons that prefer 40,
    // all three parts get 30.
    const double side = std::min(button.width, area.width / 3);
    fillArea(_decrementButton, {area.x, area.y, side, area.height});
    fillArea(_textInput, {area.x + side, area.y, area.width - 2 * side, area.height});
    fillArea(_incrementButton, {area.right() - side, area.y, side, area.height});
}

} // namespace platform
