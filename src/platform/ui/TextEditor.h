#pragma once

#include "platform/display/Quad.h"
#include "platform/text/DeviceText.h"
#include "platform/tween/Juggler.h"
#include "platform/ui/CharacterRestriction.h"
#include "platform/ui/Control.h"

namespace platform {

/// Editable device text with a caret and a selection: the inside of a text input or a text area.
///
/// At most one editor has the focus. It takes the keys, typed and composed text and the clipboard's shortcuts, and
/// dispatches "change", "focusIn", "focusOut" and, unless it takes line breaks, "enter". "select" says that the
/// caret has moved.
class TextEditor : public Control, public IAnimatable {
public:
    using Factory = std::function<Ref<TextEditor>()>;

    /// Makes the editors of text inputs and text areas.
    static inline Factory defaultFactory;
    static Ref<TextEditor> create();
    /// The editor that has the focus, if any.
    static TextEditor* focused();

    /// Limits what the player types or pastes, not `setText`.
    CharacterRestriction restriction;
    /// Whether the return key breaks the line.
    bool takesLineBreaks = false;
    bool isEditable = true;

    const std::string& text() const { return _text; }
    /// Puts the caret at its end.
    void setText(std::string_view value);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& value) { change(_format, value); }
    /// Whether the text wraps when the editor is given a width.
    bool isMultiline() const { return _isMultiline; }
    void setIsMultiline(bool value) { change(_isMultiline, value); }

    bool hasFocus() const { return focused() == this; }
    /// An editor that is not on the stage takes the focus when it gets there.
    void setFocus();
    void clearFocus();

    /// Positions are byte offsets; the caret is at `end`.
    void selectRange(std::size_t begin, std::size_t end);
    void selectAll() { selectRange(0, _text.size()); }
    std::string selectedText() const;
    /// Moves the caret to a point of this editor's space.
    void moveCaretTo(Point point, bool extendsSelection);
    /// In this editor's space, as of the last draw.
    Rectangle caretBounds() const { return _caretBounds; }
    double lineHeight() const { return _caretBounds.height; }
    /// Whether it shows nothing, not even unfinished text of the input method.
    bool isBlank() const { return _text.empty() && _composition.empty(); }

    void advanceTime(double seconds) override;
    void dispose() override;

protected:
    void onCreated() override;
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    void onKeyDown(KeyboardEvent& event);
    void runShortcut(std::uint32_t key);
    /// Where a key takes the caret, if it is one that does.
    std::optional<std::size_t> caretAfterKey(const KeyboardEvent& event) const;
    void type(std::string_view typed);
    void replaceSelection(std::string_view replacement);
    void erase(std::size_t towards);
    std::size_t previousPosition() const;
    std::size_t nextPosition() const;
    void compose(std::string_view unfinished);
    void drawSelection();

    std::string _text;
    /// What the input method is still composing; it is shown at the caret.
    std::string _composition;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
    TextFormat _format;
    bool _isMultiline = false;
    bool _wantsFocus = false;
    double _blinkTime = 0;
    Rectangle _caretBounds;

    Ref<Sprite> _highlight;
    Ref<DeviceText> _view;
    Ref<Quad> _caretLine;
};

} // namespace platform
