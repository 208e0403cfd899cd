#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

#include <functional>
#include <string>

namespace platform {

/// A browser inside the app. This platform has none: a port or a test supplies one through `factory`.
/// Besides the events below it dispatches `Event::COMPLETE` and `Event::ERROR`.
class NativeWebView : public EventDispatcher {
public:
    /// The data of both is the address.
    static constexpr const char* LOCATION_CHANGING = "locationChanging";
    static constexpr const char* LOCATION_CHANGE = "locationChange";

    static inline std::function<Ref<NativeWebView>()> factory;
    static bool isSupported() { return factory != nullptr; }

    virtual void loadURL(const std::string& url) = 0;
    virtual std::string location() const = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    /// Where it shows, in the screen's pixels; an empty rectangle hides it.
    virtual void setViewPort(const Rectangle& viewPort) = 0;
};

} // namespace platform
