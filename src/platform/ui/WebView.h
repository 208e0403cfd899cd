#pragma once

#include "platform/device/NativeWebView.h"
#include "platform/ui/Control.h"

namespace platform {

/// Keeps the platform's in-app browser over its own area while it is shown, and passes on that browser's events.
/// Where the platform has none, it stays empty and has no history.
class WebView : public Control {
public:
    static bool isSupported() { return NativeWebView::isSupported(); }

    void loadURL(const std::string& url);
    std::string location() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;
    void historyBack();
    void historyForward();

    void dispose() override;

protected:
    void onCreated() override;

private:
    void followPlace();

    Ref<NativeWebView> _native;
};

} // namespace platform
