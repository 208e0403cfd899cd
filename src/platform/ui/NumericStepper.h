/*
 * Builds a number field on RangeControl, which holds the value, bounds and step, while this class
 * adds three parts that it makes once in onCreated().
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/RangeControl.h"
#include "platform/ui/TextInput.h"

namespace platform {

/// A number between a button that lowers it by a step and one that raises it.
class NumericStepper : public RangeControl {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto TEXT_INPUT_STYLE_NAME = "ui-numeric-stepper-text-input";

    Button* decrementButton() const { return _decrementButton; }
    Button* incrementButton() const { return _incrementButton; }
    TextInput* textInput() const { return _textInput; }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void layout() override;

private:
    void takeTypedValue();
    // The parts from left to right, for work that treats them alike.
    std::array<Control*, 3> parts() const;

    Ref<Button> _decrementButton;
    Ref<Button> _incrementButton;
    // The text in it may differ from value() while the user types, until Enter or the loss of
    // focus takes it over.
    Ref<TextInput> _textInput;
};

} // namespace platform
