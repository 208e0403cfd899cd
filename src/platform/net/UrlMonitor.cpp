/*
 * Probes an address on a timer and dispatches an event when the outcome differs from the last one.
 */
#include "platform/net/UrlMonitor.h"

namespace platform {
namespace {

constexpr double PROBE_PERIOD_MS = 30'000;
constexpr double PROBE_TIMEOUT_SECONDS = 10;

} // namespace

UrlMonitor::UrlMonitor(std::string url) : _url(std::move(url)), _timer(PROBE_PERIOD_MS) {
    _timer.addEventListener(IntervalTimer::TIMER, this, &UrlMonitor::probe);
}

void UrlMonitor::start() {
    if (!running()) {
        // An empty value differs from both outcomes, so the first result is always announced.
        _isAvailable.reset();
        _timer.start();
        probe();
    }
}

void UrlMonitor::stop() {
    _timer.stop();
    Http::cancel(_probe);
}

void UrlMonitor::probe() {
    // Drops an unanswered probe, so only the newest can report.
    Http::cancel(_probe);
    _probe = Http::send({.url = _url, .timeout = PROBE_TIMEOUT_SECONDS}, this, [this](const HttpResponse& response) {
        if (std::exchange(_isAvailable, response.ok()) != response.ok()) {
            dispatchEventWith(STATUS);
        }
    });
}

} // namespace platform
