#pragma once

#include "platform/core/IntervalTimer.h"
#include "platform/net/Http.h"

namespace platform {

/// Watches whether a web page answers. While it runs, it asks at once and then every half minute.
class UrlMonitor : public EventDispatcher {
public:
    /// The first result after `start`, and every change after that.
    static constexpr const char* STATUS = "status";

    explicit UrlMonitor(std::string url);

    void start();
    void stop();
    bool running() const { return _timer.running(); }
    bool available() const { return _isAvailable.value_or(false); }

private:
    void probe();

    std::string _url;
    IntervalTimer _timer;
    Http::TransferId _probe = 0;
    std::optional<bool> _isAvailable;
};

} // namespace platform
