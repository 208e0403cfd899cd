#pragma once

#include "platform/ui/Scroller.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextRenderer.h"

namespace platform {

/// A text editor on a skin, with a prompt while it is empty and an optional icon. A touch on it gives it the focus
/// and a touch elsewhere takes that away. It dispatches the editor's events.
class TextField : public Scroller {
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
    Size arrangeViewPort(Size window) override;
    Rectangle windowArea() const override;
    void onChildResized() override { invalidate(); }

private:
    void onTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void onFocusIn();
    void onFocusOut();
    void followCaret(Size window);
    double iconRoom() const;
    bool wraps() const;

    Ref<TextEditor> _editor;
    Ref<TextRenderer> _prompt;
    Ref<DisplayObject> _icon;
    bool _showsFocus = false;
    Rectangle _followedCaret;
    TouchTracker _selecting;
};

/// A field for one paragraph. It wraps only if it is high enough for a second line.
class TextInput : public TextField {
public:
    static inline StyleProvider globalStyleProvider;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
};

/// A field for any number of lines, broken by the return key.
class TextArea : public TextField {
public:
    static inline StyleProvider globalStyleProvider;

    /// The editor's formats when enabled and disabled.
    void setFormats(const LabelFormats& formats) { change(_formats, formats); }

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;

private:
    LabelFormats _formats;
};

} // namespace platform
