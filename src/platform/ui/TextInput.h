#pragma once

#include "platform/ui/SkinnedControl.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextRenderer.h"
#include "platform/ui/TouchTracker.h"

namespace platform {

/// A text editor on a skin, with a prompt while it is empty and an optional icon. A touch on it gives it the focus
/// and a touch elsewhere takes that away. It dispatches the editor's events.
class TextField : public SkinnedControl {
public:
    const std::string& text() const { return _editor->text(); }
    void setText(std::string_view value) { _editor->setText(value); }
    const std::string& prompt() const { return _prompt->text(); }
    void setPrompt(std::string value) { _prompt->setText(std::move(value)); }
    /// The characters that can be typed, as a `CharacterRestriction` pattern.
    void setRestrict(std::string_view pattern) { _editor->restriction = CharacterRestriction(pattern); }
    void setIsEditable(bool value) { _editor->isEditable = value; }
    void setDefaultIcon(DisplayObject* icon);

    /// They exist from the start, so that their formats can be set.
    TextEditor* textEditor() const { return _editor; }
    TextRenderer* promptTextRenderer() const { return _prompt; }

    bool hasFocus() const { return _editor->hasFocus(); }
    void setFocus() { _editor->setFocus(); }
    void clearFocus() { _editor->clearFocus(); }
    /// Wears the focused skin, to draw the eye, until it has had the focus and lost it.
    void showFocus() { change(_showsFocus, true); }
    void selectAll() { _editor->selectAll(); }

    ControlState currentState() const override;
    void setIsEnabled(bool value) override;

protected:
    void onCreated() override;
    Size measureContent() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

    /// The height at which the editor starts within `area`.
    virtual double editorTop(const Rectangle& area) const = 0;

private:
    void onTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void onFocusChanged();

    Ref<TextEditor> _editor;
    Ref<TextRenderer> _prompt;
    Ref<DisplayObject> _icon;
    bool _showsFocus = false;
    TouchTracker _touch;
};

/// A field for one paragraph, which stands in its middle.
class TextInput : public TextField {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    double editorTop(const Rectangle& area) const override;
};

/// A field for any number of lines, which follows its caret and the wheel when they do not fit.
class TextArea : public TextField {
public:
    static inline StyleProvider globalStyleProvider;

    /// The editor's formats when enabled and disabled.
    void setFormats(const LabelFormats& formats) { change(_formats, formats); }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    double editorTop(const Rectangle& area) const override { return area.y; }

private:
    LabelFormats _formats;
};

} // namespace platform
