/*
 * Steps through a list of pages and tells a listener when the conversation starts and ends.
 * Entering the stage resets the index and shows the first page. The back and next buttons go
 * through setCurrentIndex to showPage, which fills the portrait and text or, when the index has no
 * page, ends the conversation. The skip button ends it directly and leaves the index alone.
 */
#include "vantor/display/components/DialogBox.h"

namespace vantor {

namespace {

constexpr double BUTTON_WIDTH = 57;
constexpr double PORTRAIT_SIDE = 50;
/// The buttons' icons lean towards the middle of the box.
constexpr Point ICON_LEAN{5, 10};

Ref<Texture> blankPortrait() {
    return Texture::fromColor(8, 8, 0);
}

} // namespace

DialogBox::DialogBox(IDialogListener* listener, double padding) : _spacing(padding), _listener(listener) {}

void DialogBox::onCreated() {
    BaseComponent::onCreated();
    _portrait = make<Image>(blankPortrait());
    addChild(_portrait);
    _textArea = addPart<BitmapFontTextRenderer>();
    _textArea->setWordWrap(true);

    _btnSkip = addButton(DIALOG_BOX_SKIP_BUTTON, ICON_LEAN, [this] { end(); });
    _btnPrev = addButton(DIALOG_BOX_PREV_BUTTON, {ICON_LEAN.x, -ICON_LEAN.y},
                         [this] { setCurrentIndex(std::max(_currentIndex - 1, 0)); });
    _btnNext = addButton(DIALOG_BOX_NEXT_BUTTON, {-ICON_LEAN.x, 0}, [this] { setCurrentIndex(_currentIndex + 1); });
    addEventListener(Event::ADDED_TO_STAGE, this, &DialogBox::start);
}

Ref<Button> DialogBox::addButton(const char* styleName, Point iconOffset, std::function<void()> action) {
    auto button = addPart<Button>(styleName);
    button->setIconOffsetX(iconOffset.x);
    button->setIconOffsetY(iconOffset.y);
    button->addEventListener(Event::TRIGGERED, this, std::move(action));
    return button;
}

const Dialog* DialogBox::currentDialog() const {
    // Both tests guard the subscript: without pages the count is 0, so an index from 0 up counts
    // as ended. The pointer leads into the stored pages, so do not keep it across setDataProvider.
    return _currentIndex < 0 || isDialogEnded() ? nullptr : &(*_pages)[_currentIndex];
}

void DialogBox::setCurrentIndex(int index) {
    // The page count itself is allowed, as the state after the last page: with 3 pages, next on
    // index 2 gives 3 and showPage ends. Another next is cut back to 3 and changes nothing.
    index = std::min(index, pageCount());
    if (std::exchange(_currentIndex, index) != index) {
        showPage();
    }
}

void DialogBox::start() {
    if (!hasDialog()) {
        removeFromParent();
        return;
    }
    // Set directly, since setCurrentIndex would skip showPage if the index were already 0.
    _currentIndex = 0;
    showPage();
    if (_listener) {
        _listener->onDialogStarted(this);
    }
}

void DialogBox::showPage() {
    const Dialog* page = currentDialog();
    if (!page) {
        end();
        return;
    }
    _btnPrev->setIsEnabled(!isFirstDialog());
    _portrait->setTexture(page->photo ? page->photo : blankPortrait());
    _textArea->setText(page->dialog);
}

void DialogBox::end() {
    if (_listener) {
        _listener->onDialogEnded(this);
    }
}

void DialogBox::hideButtons() {
    for (Button* button : {_btnSkip, _btnNext, _btnPrev}) {
        _visibilityBeforeHiding[button] = button->visible();
        button->setVisible(false);
    }
}

void DialogBox::restoreButtons() {
    for (const auto& [button, wasVisible] : _visibilityBeforeHiding) {
        button->setVisible(wasVisible);
    }
}

void DialogBox::layout() {
    const auto [width, height] = actualSize();
    const double nextLeft = width - BUTTON_WIDTH;
    fillArea(_btnSkip, {0, 0, BUTTON_WIDTH, height / 2});
    fillArea(_btnPrev, {0, height / 2, BUTTON_WIDTH, height / 2});
    fillArea(_btnNext, {nextLeft, 0, BUTTON_WIDTH, height});

    // With width 400 and spacing 5, the portrait spans 62 to 112 and the text 117 to 343, where
    // the next button begins.
    const Rectangle portrait{BUTTON_WIDTH + _spacing, 2.5 * _spacing, PORTRAIT_SIDE, PORTRAIT_SIDE};
    const double textLeft = portrait.right() + _spacing;
    fillArea(_portrait, portrait);
    fillArea(_textArea, {textLeft, 2 * _spacing, nextLeft - textLeft, height - 4 * _spacing});
    fillWith(backgroundSkin());
}

} // namespace vantor
