/*
 * Wraps a web view in a dialog with two history buttons and a line that shows the address. Each
 * location change copies the new address into that line and refreshes the buttons, which are also
 * refreshed on drawing and after a press. Entering the stage saves the app's frame rate and lowers
 * it, and leaving the stage puts the saved rate back.
 */
#include "vantor/display/responseBoxes/WebViewResponseBox.h"

#include "platform/core/Runtime.h"
#include "platform/net/UrlText.h"
#include "platform/ui/LayoutGroup.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/theme/AtlasPicture.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

constexpr double BROWSING_FRAME_RATE = 7;
constexpr double TOOL_SIDE = 40;
constexpr double PAGE_TOP = 50;

void setAvailable(Button* button, bool isAvailable) {
    button->setIsEnabled(isAvailable);
    button->setAlpha(isAvailable ? 1 : 0.5);
}

} // namespace

WebViewResponseBox::WebViewResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                       bool autoFitContent, double contentWidth, double contentHeight)
    : ContentBox(prototype, designer ? designer : GUIDesigner::createScreenGUI(15, 25, 15, 25).get(), title,
                 make<LayoutGroup>(), autoFitContent, contentWidth, contentHeight),
      _navBack(createHistoryButton("prev", &WebView::historyBack)),
      _navNext(createHistoryButton("next", &WebView::historyForward)) {
    // The only response looks like a right one but runs the left handler, so leaving the page does
    // not count as a confirmation.
    getTemplate()->setResponseArea({make<ResponseData>(nullptr, "Exit Without Auth", ResponseData::RIGHT_RESPONSE_STYLE,
                                                       [this] { leftButtonTriggerHandler(); })});
    _txtUrl->setHeight(TOOL_SIDE);
    // The address line only displays; the player cannot type an address into it.
    _txtUrl->setIsEnabled(false);

    auto* group = as<LayoutGroup>(content());
    group->setItemLayout(make<AnchorLayout>());
    group->addAnchored(_navBack, {.top = 0, .left = 0});
    group->addAnchored(_navNext, {.top = 0, .left = TOOL_SIDE});
    // The two buttons, each 40 wide, fill 0 to 80, so the address line starts at 80. The page
    // starts at 50, which leaves a gap of 10 under the tools.
    group->addAnchored(_txtUrl, {.top = 0, .right = 0, .left = 2 * TOOL_SIDE});
    group->addAnchored(_webView, {.top = PAGE_TOP, .right = 0, .bottom = 0, .left = 0});

    _webView->addEventListener(NativeWebView::LOCATION_CHANGE, this, &WebViewResponseBox::onLocationChange);
    addEventListener(Event::ADDED_TO_STAGE, this, &WebViewResponseBox::slowDown);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &WebViewResponseBox::restoreFrameRate);
}

Ref<Button> WebViewResponseBox::createHistoryButton(const char* picture, void (WebView::*go)()) {
    Texture* arrow = atlasPicture(picture);
    auto button = GUIUtil::createGUIButton(GUIUtil::createImage(arrow, true, 1, false, 0.5), {},
                                           DefaultTheme::TRANSPARENT_SKIN, [this, go] {
                                               (_webView.get()->*go)();
                                               // A step through the history can use up one
                                               // direction and open the other, so both buttons are
                                               // checked again.
                                               refreshHistoryButtons();
                                           });
    button->setSize(TOOL_SIDE, TOOL_SIDE);
    return button;
}

bool WebViewResponseBox::loadURL(const std::string& url) {
    const auto address = ParsedUrl::parse(url);
    // Text that does not parse is refused like a wrong scheme, and the page shown before stays.
    if (!address || address->scheme != "https") {
        trace("[WARNING] The web view loads only HTTPS addresses.");
        return false;
    }
    _webView->loadURL(url);
    return true;
}

void WebViewResponseBox::draw() {
    ContentBox::draw();
    refreshHistoryButtons();
}

void WebViewResponseBox::refreshHistoryButtons() {
    setAvailable(_navBack, _webView->isHistoryBackEnabled());
    setAvailable(_navNext, _webView->isHistoryForwardEnabled());
}

void WebViewResponseBox::onLocationChange() {
    _txtUrl->setText(location());
    refreshHistoryButtons();
}

void WebViewResponseBox::slowDown() {
    // The rate is read on each entry, not once in the constructor, so a change made between two
    // showings survives the dialog.
    _restoreFrameRate = Runtime::current().frameRate();
    Runtime::current().setFrameRate(BROWSING_FRAME_RATE);
}

void WebViewResponseBox::restoreFrameRate() {
    Runtime::current().setFrameRate(_restoreFrameRate);
}

} // namespace vantor
