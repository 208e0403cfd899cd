/*
 * Keeps a text, its wrapping and its formats as plain state beside the renderer that the label
 * holds on to. The setters pass through `change`, and the overridden hooks are where the control's
 * own cycle reaches that state.
 */
#pragma once

#include "platform/ui/SkinnedControl.h"
#include "platform/ui/TextRenderer.h"

namespace platform {

/// A text, drawn by the default kind of text renderer.
class Label : public SkinnedControl {
public:
    // Shared by the whole class; `inline` lets the header define it.
    static inline StyleProvider globalStyleProvider;

    const std::string& text() const { return _text; }
    void setText(std::string value) { change(_text, std::move(value)); }
    void setWordWrap(bool value) { change(_wordWrap, value); }
    void setFormats(const LabelFormats& formats) { change(_formats, formats); }
    TextRenderer* textRenderer() const { return _renderer; }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void initialize() override;
    void commit() override;
    Size measureContent() override;
    void layout() override;

private:
    std::string _text;
    bool _wordWrap = false;
    LabelFormats _formats;
    Ref<TextRenderer> _renderer;
};

} // namespace platform
