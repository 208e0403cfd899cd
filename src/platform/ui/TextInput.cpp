/*
 * Puts a prompt and an editor into a scroller's view port and keeps the field's look, focus and
 * scrolling in step with them. Touches become caret moves and selections, and the editor's focus
 * events decide how long the stage is watched for touches elsewhere. When the caret moves, the
 * editor's event invalidates the field; arranging the view port then sizes the editor first and
 * scrolls to the caret afterwards.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/Engine.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double PROMPT_ALPHA = 0.55;
constexpr double ICON_GAP = 4;

} // namespace

void TextField::onCreated() {
    Scroller::onCreated();
    _prompt = TextRenderer::create();
    _prompt->setAlpha(PROMPT_ALPHA);
    _prompt->setTouchable(false);
    _editor = TextEditor::create();
    viewPort()->addChild(_prompt);
    viewPort()->addChild(_editor);
    // A finger that drags selects; the text moves with the caret and the wheel.
    minimumDragDistance = Infinity;

    addEventListener(TouchEvent::TOUCH, this, &TextField::onTouch);
    _editor->addEventListener(Event::SELECT, this, &Control::invalidate);
    _editor->addEventListener(ControlEvent::FOCUS_IN, this, &TextField::onFocusIn);
    _editor->addEventListener(ControlEvent::FOCUS_OUT, this, &TextField::onFocusOut);
    for (const char* type : {Event::CHANGE, ControlEvent::ENTER, ControlEvent::FOCUS_IN, ControlEvent::FOCUS_OUT}) {
        _editor->addEventListener(type, this, [this, type] { dispatchEventWith(type); });
    }
}

void TextField::setDefaultIcon(DisplayObject* icon) {
    replaceChild(_icon, icon);
    invalidate();
}

ControlState TextField::currentState() const {
    return isEnabled() && (hasFocus() || _showsFocus) ? ControlState::Focused : Scroller::currentState();
}

void TextField::setIsEnabled(bool value) {
    Scroller::setIsEnabled(value);
    _editor->setIsEnabled(value);
    _prompt->setIsEnabled(value);
    if (!value) {
        clearFocus();
    }
}

void TextField::onTouch(TouchEvent& event) {
    const Touch* touch = isEnabled() && _editor->isEditable ? _selecting.track(event, this) : nullptr;
    if (touch && touch->phase == TouchPhase::Began) {
        _selecting.claim();
        // A single tap puts the caret under the finger; a repeated one selects everything. Moves
        // of a repeated tap are ignored below, or a slight drag would shrink that selection again.
        touch->tapCount > 1 ? selectAll() : _editor->moveCaretTo(touch->getLocation(_editor), false);
        setFocus();
    } else if (touch && touch->phase == TouchPhase::Moved && touch->tapCount <= 1) {
        _editor->moveCaretTo(touch->getLocation(_editor), true);
    }
}

void TextField::onFocusIn() {
    mainStage()->addEventListener(TouchEvent::TOUCH, this, &TextField::onStageTouch);
    invalidate();
}

void TextField::onFocusOut() {
    mainStage()->removeEventListener(TouchEvent::TOUCH, this, &TextField::onStageTouch);
    // The focused look asked for by `showFocus` ends here, once the focus has come and gone.
    _showsFocus = false;
    invalidate();
}

void TextField::onStageTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(mainStage(), TouchPhase::Began);
    if (touch && !touch->isTouching(this)) {
        clearFocus();
    }
}

double TextField::iconRoom() const {
    return _icon ? validatedSize(_icon).width + ICON_GAP : 0;
}

bool TextField::wraps() const {
    return _editor->isMultiline() && (_editor->takesLineBreaks || contentArea().height >= 2 * _editor->lineHeight());
}

Size TextField::measureContent() {
    // The line height is that of the caret as last drawn, so the editor must be up to date first.
    // The text's width is left out: a long text scrolls and doesn't widen the field.
    _editor->validate();
    return {iconRoom(), _editor->lineHeight()};
}

Rectangle TextField::windowArea() const {
    Rectangle area = contentArea();
    area.x += iconRoom();
    area.width = std::max(area.width - iconRoom(), 0.0);
    if (!wraps()) {
        // One line, in the middle, even where the paddings leave it no room.
        area.height = _editor->lineHeight();
        area.y = (actualHeight() - area.height) / 2;
    }
    return area;
}

Size TextField::arrangeViewPort(Size window) {
    // Without wrapping the line may grow past the window, which gives the scroller something to
    // scroll. The minimum width still lets a short text fill the window.
    _editor->setWidth(wraps() ? window.width : NaN);
    _editor->setMinWidth(window.width);
    _prompt->setWidth(window.width);
    _prompt->setVisible(_editor->isBlank());
    // This must come before `followCaret`, which reads the caret bounds that it refreshes.
    const Size content = validatedSize(_editor);
    followCaret(window);
    return content;
}

void TextField::followCaret(Size window) {
    const Rectangle caret = _editor->caretBounds();
    // Only a caret that has moved is followed, so a later layout doesn't undo scrolling by the
    // wheel.
    if (hasFocus() && std::exchange(_followedCaret, caret) != caret) {
        // In a window 100 wide scrolled to 0, a caret from 150 to 152 scrolls to 52. If it then
        // goes back to 30, the position becomes 30; between those edges nothing moves.
        scrollToPosition(std::min(std::max(horizontalScrollPosition(), caret.right() - window.width), caret.x),
                         std::min(std::max(verticalScrollPosition(), caret.bottom() - window.height), caret.y));
    }
}

void TextField::layout() {
    Scroller::layout();
    if (_icon) {
        _icon->setPosition(paddingLeft(), (actualHeight() - _icon->height()) / 2);
    }
}

void TextArea::onCreated() {
    TextField::onCreated();
    textEditor()->takesLineBreaks = true;
    textEditor()->setIsMultiline(true);
}

void TextArea::commit() {
    TextField::commit();
    if (_formats.isGiven()) {
        textEditor()->setFormat(toTextFormat(_formats.current(isEnabled())));
    }
}

} // namespace platform
