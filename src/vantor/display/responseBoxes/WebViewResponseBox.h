#pragma once

#include "platform/ui/TextInput.h"
#include "platform/ui/WebView.h"
#include "vantor/display/responseBoxes/ContentBox.h"

namespace vantor {

/// The in-app browser, for signing in: history buttons and the address over the page. The app runs at a low frame rate
/// while it is shown, to leave the page the processor.
class WebViewResponseBox : public ContentBox {
public:
    /// Without a designer it fills the stage but for a margin.
    WebViewResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                       bool autoFitContent = false, double contentWidth = NaN, double contentHeight = NaN);

    WebView* webView() const { return _webView; }
    std::string location() const { return _webView->location(); }
    /// Loads only an HTTPS address, and answers whether it was one. Addresses carry tokens, so none is ever traced.
    bool loadURL(const std::string& url);

protected:
    void draw() override;

private:
    Ref<Button> createHistoryButton(const char* picture, void (WebView::*go)());
    void refreshHistoryButtons();
    void onLocationChange();
    void slowDown();
    void restoreFrameRate();

    double _restoreFrameRate = NaN;
    Ref<WebView> _webView = make<WebView>();
    Ref<TextInput> _txtUrl = make<TextInput>();
    Ref<Button> _navBack;
    Ref<Button> _navNext;
};

} // namespace vantor
