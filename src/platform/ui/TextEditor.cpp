/*
 * Edits a line or a block of text with caret, selection and input method. Device and keyboard
 * events reach the editor only while it has focus; edits and caret moves end in replaceSelection
 * or selectRange, which change the text or the two ends _anchor and _caret and invalidate. commit
 * then hands the text to the view, and measure and layout ask the view where the caret stands.
 * Both ends are byte offsets into UTF-8 text and have to lie on a character's boundary.
 */
#include "platform/ui/TextEditor.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/Engine.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double CARET_WIDTH = 1;
constexpr double BLINK_PERIOD = 1;
constexpr double HIGHLIGHT_ALPHA = 0.35;

Weak<TextEditor> focusedEditor;

bool continuesCharacter(char byte) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx: "é" is C3 A9, and A9 &
    // C0 gives 80.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

Ref<TextEditor> TextEditor::create() {
    return defaultFactory ? defaultFactory() : make<TextEditor>();
}

TextEditor* TextEditor::focused() {
    return focusedEditor;
}

void TextEditor::onCreated() {
    Control::onCreated();
    _touchArea = TouchArea::Whole;
    _highlight = make<Sprite>();
    _highlight->setAlpha(HIGHLIGHT_ALPHA);
    _view = make<DeviceText>();
    _caretLine = make<Quad>(CARET_WIDTH, 1);
    addChild(_highlight);
    addChild(_view);
    addChild(_caretLine);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &TextEditor::clearFocus);
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        // Focus asked for while off the stage is made up for here.
        if (_wantsFocus) {
            setFocus();
        }
    });
}

void TextEditor::dispose() {
    clearFocus();
    Control::dispose();
}

void TextEditor::setText(std::string_view value) {
    if (change(_text, toValidUtf8(value))) {
        selectRange(_text.size(), _text.size());
        dispatchEventWith(Event::CHANGE);
    }
}

void TextEditor::setFocus() {
    _wantsFocus = !stage();
    if (_wantsFocus || hasFocus() || !isEnabled() || !isEditable) {
        return;
    }
    if (focusedEditor) {
        // The other editor has to let go first: its clearFocus resets focusedEditor and stops text
        // input, which would undo the steps below.
        focusedEditor->clearFocus();
    }
    focusedEditor = this;
    Device& device = Device::current();
    device.addEventListener(Device::TEXT_INPUT, this, [this](Event& event) { type(event.data.toText()); });
    device.addEventListener(Device::TEXT_EDITING, this, [this](Event& event) { compose(event.data.toText()); });
    device.startTextInput(getBounds(stage()));
    Runtime::current().addEventListener(KeyboardEvent::KEY_DOWN, this, &TextEditor::onKeyDown);
    mainJuggler()->add(this);
    invalidate();
    dispatchEventWith(ControlEvent::FOCUS_IN);
}

void TextEditor::clearFocus() {
    _wantsFocus = false;
    if (!hasFocus()) {
        return;
    }
    focusedEditor.reset();
    Device::current().removeEventListeners({}, this);
    Device::current().stopTextInput();
    Runtime::current().removeEventListeners({}, this);
    mainJuggler()->remove(this);
    _composition.clear();
    invalidate();
    dispatchEventWith(ControlEvent::FOCUS_OUT);
}

void TextEditor::selectRange(std::size_t begin, std::size_t end) {
    const auto atCharacter = [this](std::size_t position) {
        position = std::min(position, _text.size());
        // An offset inside a character moves on to the next one: in "é" 1 becomes 2.
        while (position < _text.size() && continuesCharacter(_text[position])) {
            ++position;
        }
        return position;
    };
    _anchor = atCharacter(begin);
    _caret = atCharacter(end);
    _blinkTime = 0;
    invalidate();
    dispatchEventWith(Event::SELECT);
}

std::string TextEditor::selectedText() const {
    const auto [begin, end] = std::minmax(_anchor, _caret);
    return _text.substr(begin, end - begin);
}

void TextEditor::moveCaretTo(Point point, bool extendsSelection) {
    validate();
    const std::size_t position = _view->positionAt(point - Point{_view->x(), 0});
    selectRange(extendsSelection ? _anchor : position, position);
}

void TextEditor::onKeyDown(KeyboardEvent& event) {
    // While the input method is composing, the keys are its own.
    if (!_composition.empty()) {
        return;
    }
    event.preventDefault();
    // caretAfterKey asks the view for positions, which are right only once earlier changes have
    // been committed to it.
    validate();
    if (const auto position = caretAfterKey(event)) {
        selectRange(event.shiftKey ? _anchor : *position, *position);
    } else if (event.keyCode == KeyboardEvent::BACKSPACE) {
        erase(previousPosition());
    } else if (event.keyCode == KeyboardEvent::DELETE) {
        erase(nextPosition());
    } else if (event.keyCode == KeyboardEvent::ENTER) {
        takesLineBreaks ? type("\n") : dispatchEventWith(ControlEvent::ENTER);
    } else if (event.keyCode == KeyboardEvent::ESCAPE) {
        clearFocus();
    } else if (event.ctrlKey) {
        runShortcut(event.keyCode);
    }
}

std::optional<std::size_t> TextEditor::caretAfterKey(const KeyboardEvent& event) const {
    // Without shift, left and right first collapse a selection to its end on that side instead of
    // moving by a character.
    const bool collapses = _anchor != _caret && !event.shiftKey;
    const Rectangle caret = _view->caretAt(_caret);
    const auto onLine = [&](double x, int lines) {
        return _view->positionAt({x, caret.center().y + lines * caret.height});
    };
    switch (event.keyCode) {
    case KeyboardEvent::LEFT:
        return collapses ? std::min(_anchor, _caret) : previousPosition();
    case KeyboardEvent::RIGHT:
        return collapses ? std::max(_anchor, _caret) : nextPosition();
    case KeyboardEvent::UP:
        return onLine(caret.x, -1);
    case KeyboardEvent::DOWN:
        return onLine(caret.x, 1);
    case KeyboardEvent::HOME:
        return event.ctrlKey ? 0 : onLine(-1, 0);
    case KeyboardEvent::END:
        return event.ctrlKey ? _text.size() : onLine(actualWidth() + 1, 0);
    default:
        return std::nullopt;
    }
}

void TextEditor::runShortcut(std::uint32_t key) {
    if (key == 'A') {
        selectAll();
    } else if (key == 'V') {
        type(Device::current().clipboardText());
    } else if ((key == 'C' || key == 'X') && _anchor != _caret) {
        Device::current().setClipboardText(selectedText());
        if (key == 'X') {
            replaceSelection({});
        }
    }
}

void TextEditor::type(std::string_view typed) {
    compose({});
    std::u32string accepted;
    for (char32_t character : decodeUtf8(typed)) {
        if (character == U'\t' || (character == U'\n' && !takesLineBreaks)) {
            character = U' ';
        }
        // Other control characters are dropped: where line breaks are not taken, "a\r\nb" becomes
        // "a b", if the restriction allows a space.
        if ((character >= U' ' || character == U'\n') && restriction.allows(character)) {
            accepted += character;
        }
    }
    // If nothing was accepted, the selection stays instead of being deleted.
    if (!accepted.empty()) {
        replaceSelection(encodeUtf8(accepted));
    }
}

void TextEditor::compose(std::string_view unfinished) {
    if (change(_composition, toValidUtf8(unfinished))) {
        dispatchEventWith(Event::SELECT);
    }
}

void TextEditor::erase(std::size_t towards) {
    if (_anchor == _caret) {
        // Without a selection, the character between the caret and towards is selected and then
        // removed like one. At the edge of the text towards equals the caret and nothing happens.
        _anchor = towards;
    }
    if (_anchor != _caret) {
        replaceSelection({});
    }
}

void TextEditor::replaceSelection(std::string_view replacement) {
    const std::size_t begin = std::min(_anchor, _caret);
    _text.replace(begin, std::max(_anchor, _caret) - begin, replacement);
    // _text was changed in place, and it is selectRange that invalidates. SELECT therefore goes
    // out before CHANGE, with the new text already in place.
    selectRange(begin + replacement.size(), begin + replacement.size());
    dispatchEventWith(Event::CHANGE);
}

std::size_t TextEditor::previousPosition() const {
    std::size_t position = _caret;
    // Steps back over continuation bytes to a first byte: in "aé" from 3 over 2 to 1.
    while (position > 0 && continuesCharacter(_text[--position])) {
    }
    return position;
}

std::size_t TextEditor::nextPosition() const {
    std::size_t position = _caret;
    // position may reach size(), where std::string yields a null character; that is no
    // continuation byte, so the loop ends there.
    while (position < _text.size() && continuesCharacter(_text[++position])) {
    }
    return position;
}

void TextEditor::advanceTime(double seconds) {
    _blinkTime = std::fmod(_blinkTime + seconds, BLINK_PERIOD);
    _caretLine->setAlpha(_blinkTime < BLINK_PERIOD / 2 ? 1 : 0);
}

void TextEditor::commit() {
    const bool wraps = _isMultiline && !std::isnan(explicitWidth());
    _view->setFormat(_format);
    // The unfinished text is only inserted into the view's copy; _text stays without it until type
    // delivers the finished text. Offsets up to _caret hold for both.
    _view->setText(std::string(_text).insert(_caret, _composition));
    _view->setOverflow(wraps ? Overflow::Wrap : Overflow::Spill);
    // A wrapped line leaves room for the caret behind it: a width of 200 wraps at 199.
    _view->setBoxWidth(wraps ? explicitWidth() - CARET_WIDTH : NaN);
}

Size TextEditor::measure() {
    // Blanks at the end of a line take no room, but the caret behind them does.
    const Rectangle caret = _view->caretAt(_caret + _composition.size());
    return {std::max(_view->textSize().width, caret.x) + CARET_WIDTH, _view->textSize().height};
}

void TextEditor::layout() {
    const double box = orElse(_view->boxWidth(), _view->textSize().width);
    // The spare room is shared out by alignment: a width of 100 with a box of 59 leaves 40, of
    // which a share of 0.5 puts the view at 20. A box wider than the control stays at 0.
    _view->setX(std::max(actualWidth() - CARET_WIDTH - box, 0.0) * alignedShare(_format.align));
    _caretBounds = _view->caretAt(_caret + _composition.size());
    _caretBounds.x += _view->x();
    _caretBounds.width = CARET_WIDTH;

    fillArea(_caretLine, _caretBounds);
    _caretLine->setColor(_format.color);
    _caretLine->setVisible(hasFocus());
    drawSelection();
    if (hasFocus()) {
        // Each layout passes on the caret's new bounds, so that the input method can follow it.
        Device::current().startTextInput(_caretLine->getBounds(stage()));
    }
}

void TextEditor::drawSelection() {
    _highlight->removeChildren();
    // Unfinished text is marked the way a selection is.
    const std::size_t other = _composition.empty() ? _anchor : _caret + _composition.size();
    if (!hasFocus() || other == _caret) {
        return;
    }
    const Rectangle first = _view->caretAt(std::min(other, _caret));
    const Rectangle last = _view->caretAt(std::max(other, _caret));
    const auto mark = [this](double left, double top, double right, double bottom) {
        const Ref<Quad> band = make<Quad>(std::abs(right - left), std::max(bottom - top, 0.0), _format.color);
        band->setPosition(_view->x() + std::min(left, right), top);
        _highlight->addChild(band);
    };
    if (first.y == last.y) {
        mark(first.x, first.y, last.x, first.bottom());
    } else {
        mark(first.x, first.y, actualWidth(), first.bottom());
        mark(0, first.bottom(), actualWidth(), last.y);
        mark(0, last.y, last.x, last.bottom());
    }
}

} // namespace platform
