#pragma once

#include "platform/core/IntervalTimer.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Http.h"
#include "vantor/Prelude.h"

#include <memory>
#include <optional>

namespace vantor {

/// The outcome of one attempt of a queued request. It is valid during the listener's call.
struct LoadEvent {
    const HttpRequest& request;
    /// The body of the answer, also that of an error status.
    const std::string& data;
    /// Set when a picture request has succeeded.
    const Bitmap* picture = nullptr;
};

class IRequestLoaderListener : public virtual Object {
public:
    /// Throw an `IOError` to refuse an answer that makes no sense: the attempt then counts as failed.
    virtual void onComplete(const LoadEvent& event) = 0;
    virtual void onError(const LoadEvent& event) = 0;
};

/// Loads every text request of a queue, and keeps the last answer until the next.
struct TextLoader {
    std::string data;
};

/// Loads every picture request of a queue, and keeps the last picture until the next; none when it was no picture.
struct PictureLoader {
    std::optional<Bitmap> content;
};

/// A queue that loads web requests one at a time and keeps those that failed, to try them again: on a timer if it has
/// a retry period, otherwise when the next request is handed in.
class RequestLoader : public virtual Object {
public:
    /// The queue tells requests apart by identity.
    using Request = std::shared_ptr<const HttpRequest>;

    /// A request of one of these content types is loaded as a picture, any other as text.
    static constexpr const char* CONTENT_TYPE_BINARY = "binary";
    static constexpr const char* CONTENT_TYPE_PNG = "image/png";

    /// `retryConnection` is the retry period in minutes: at least half a minute, or 0 for none.
    explicit RequestLoader(IRequestLoaderListener* listener = nullptr, double retryConnection = 0.5);

    const TextLoader& textLoader() const { return _textLoader; }
    const PictureLoader& loader() const { return _loader; }
    bool isBusy() const { return _requestIndex >= 0; }
    bool hasPendingRequests() const { return !_pendingRequests.empty(); }
    /// The request in flight, or null.
    Request currentRequest() const;

    /// Queues the request unless it is waiting already, and starts loading when idle.
    void load(const Request& request);
    void load(HttpRequest request);

protected:
    virtual void loadRequest(int index);
    virtual void completeHandler(const LoadEvent& event);
    virtual void failureHandler(const LoadEvent& event);
    virtual void finishLoad();
    virtual void retryLoadHandler();

    /// The one in flight, those waiting and those that failed.
    std::vector<Request> _pendingRequests;

private:
    void takeAnswer(const HttpRequest& request, const HttpResponse& response);
    void continuePassAt(int index);
    bool hasRetryPeriod() const { return _timer.delay > 0; }

    IntervalTimer _timer;
    int _requestIndex = -1;
    Weak<IRequestLoaderListener> _listener;
    TextLoader _textLoader;
    PictureLoader _loader;
};

} // namespace vantor
