/*
 * Works through a queue of web requests in passes, with _requestIndex marking the one in flight
 * and -1 meaning idle. load queues a request and starts a pass when idle; takeAnswer sorts the
 * outcome into completeHandler or failureHandler. Success removes the request, failure leaves it
 * in place, and continuePassAt moves on until finishLoad ends the pass and sets the retry timer.
 */
#include "vantor/services/RequestLoader.h"

#include "platform/core/Runtime.h"
#include "platform/net/WebPicture.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int MIN_RETRY_PERIOD_MS = 30'000;

int retryPeriodMs(double minutes) {
    // 0.5 minutes give 30'000 ms; 0.1 gives 6'000, which is raised to 30'000; 0 or less gives 0,
    // which means no timed retry.
    const int period = toInt32(minutes * 60 * 1000);
    return period > 0 ? std::max(period, MIN_RETRY_PERIOD_MS) : 0;
}

bool asksForPicture(const HttpRequest& request) {
    return request.contentType == RequestLoader::CONTENT_TYPE_BINARY ||
           request.contentType == RequestLoader::CONTENT_TYPE_PNG;
}

} // namespace

RequestLoader::RequestLoader(IRequestLoaderListener* listener, double retryConnection)
    : _timer(retryPeriodMs(retryConnection)), _listener(listener) {
    _timer.addEventListener(IntervalTimer::TIMER, this, &RequestLoader::retryLoadHandler);
}

RequestLoader::Request RequestLoader::currentRequest() const {
    return isBusy() && _requestIndex < std::ssize(_pendingRequests) ? _pendingRequests[_requestIndex] : nullptr;
}

void RequestLoader::load(HttpRequest request) {
    load(std::make_shared<const HttpRequest>(std::move(request)));
}

void RequestLoader::load(const Request& request) {
    if (request->url.empty()) {
        trace("[WARNING] No url in url request.");
        return;
    }
    const auto position = std::ranges::find(_pendingRequests, request) - _pendingRequests.begin();
    if (position == std::ssize(_pendingRequests)) {
        _pendingRequests.push_back(request);
    }
    if (!isBusy()) {
        // With A and B left over from failures, a new C starts at index 2 if the timer will see to
        // the others; without a timer the pass starts at 0 and tries A, B and C.
        loadRequest(hasRetryPeriod() ? static_cast<int>(position) : 0);
    }
}

void RequestLoader::loadRequest(int index) {
    _requestIndex = index;
    const Request request = currentRequest();
    Http::send(asksForPicture(*request) ? WebPicture::request(request->url) : *request, this,
               [this, request](const HttpResponse& response) { takeAnswer(*request, response); });
}

void RequestLoader::takeAnswer(const HttpRequest& request, const HttpResponse& response) {
    if (asksForPicture(request)) {
        _loader.content = WebPicture::decode(response);
    } else {
        _textLoader.data = response.body;
    }
    const std::optional<Bitmap>& picture = _loader.content;
    const LoadEvent event{request, asksForPicture(request) ? response.body : _textLoader.data,
                          asksForPicture(request) && picture ? &*picture : nullptr};
    // A picture is judged by whether it could be decoded, a text by the status of the answer.
    if (asksForPicture(request) ? picture.has_value() : response.ok()) {
        completeHandler(event);
    } else {
        failureHandler(event);
    }
}

void RequestLoader::completeHandler(const LoadEvent& event) {
    try {
        if (_listener) {
            // The loader still counts as busy here, so a load made by the listener is just
            // appended and _requestIndex stays right.
            _listener->onComplete(event);
        }
    } catch (const IOError& refusal) {
        trace("[WARNING] {}", refusal.what());
        failureHandler(event);
        return;
    } catch (...) {
        // Any other exception is reported, but the request counts as done and leaves the queue.
        reportCurrentException();
    }
    _pendingRequests.erase(_pendingRequests.begin() + _requestIndex);
    continuePassAt(_requestIndex);
}

void RequestLoader::failureHandler(const LoadEvent& event) {
    if (_listener) {
        guarded([&] { _listener->onError(event); });
    }
    continuePassAt(_requestIndex + 1);
}

void RequestLoader::continuePassAt(int index) {
    if (index < std::ssize(_pendingRequests)) {
        loadRequest(index);
    } else {
        finishLoad();
    }
}

void RequestLoader::finishLoad() {
    _requestIndex = -1;
    if (!hasPendingRequests() || !hasRetryPeriod()) {
        _timer.stop();
    } else if (!_timer.running()) {
        // A timer that already runs is left alone, so that passes started by load do not push the
        // next retry back.
        _timer.start();
    }
}

void RequestLoader::retryLoadHandler() {
    if (!isBusy() && hasPendingRequests()) {
        loadRequest(0);
    }
}

} // namespace vantor
