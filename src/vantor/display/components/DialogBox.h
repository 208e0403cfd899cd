#pragma once

#include "platform/ui/Button.h"
#include "vantor/display/components/BaseComponent.h"

namespace vantor {

/// One page of a conversation.
struct Dialog {
    std::string dialog;
    Ref<Texture> photo = {};
};

class IDialogListener : public virtual Object {
public:
    virtual void onDialogStarted(DisplayObject* box) = 0;
    /// The conversation was read to its end or skipped. Removing the box is up to the listener.
    virtual void onDialogEnded(DisplayObject* box) = 0;
};

/// A speech box that shows a conversation page by page, between buttons for skip, back and next. It starts from the
/// first page each time it enters the stage; without pages it leaves again.
class DialogBox : public BaseComponent {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto DIALOG_BOX_PREV_BUTTON = "DIALOG_BOX_PREV_BUTTON";
    static constexpr auto DIALOG_BOX_NEXT_BUTTON = "DIALOG_BOX_NEXT_BUTTON";
    static constexpr auto DIALOG_BOX_SKIP_BUTTON = "DIALOG_BOX_SKIP_BUTTON";

    explicit DialogBox(IDialogListener* listener, double padding = 5);

    TextRenderer* textArea() const { return _textArea; }
    Button* btnPrev() const { return _btnPrev; }
    Button* btnNext() const { return _btnNext; }
    Button* btnSkip() const { return _btnSkip; }

    /// Shows from the next start or turn of the page on.
    void setDataProvider(std::vector<Dialog> pages) { _pages = std::move(pages); }
    bool hasDialog() const { return _pages.has_value(); }
    /// -1 before the start, and the number of pages after the end.
    int currentIndex() const { return _currentIndex; }
    void setCurrentIndex(int index);
    bool isFirstDialog() const { return _currentIndex == 0; }
    bool isLastDialog() const { return _currentIndex == pageCount() - 1; }
    bool isDialogEnded() const { return _currentIndex >= pageCount(); }
    /// Null before the start and after the end.
    const Dialog* currentDialog() const;

    void hideButtons();
    /// Gives each button the visibility that it had before `hideButtons`.
    void restoreButtons();

protected:
    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void layout() override;

private:
    int pageCount() const { return _pages ? static_cast<int>(_pages->size()) : 0; }
    Ref<Button> addButton(const char* styleName, Point iconOffset, std::function<void()> action);
    void start();
    void showPage();
    void end();

    double _spacing;
    Weak<IDialogListener> _listener;
    std::optional<std::vector<Dialog>> _pages;
    int _currentIndex = -1;
    Ref<Image> _portrait;
    Ref<TextRenderer> _textArea;
    Ref<Button> _btnPrev;
    Ref<Button> _btnNext;
    Ref<Button> _btnSkip;
    std::map<Button*, bool> _visibilityBeforeHiding;
};

} // namespace vantor
