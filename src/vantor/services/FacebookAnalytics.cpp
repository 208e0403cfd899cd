/*
 * Queues app events and posts them as one form request at a time. An event enters through
 * sendAppEvent, waits in _stackEvents, and moves to _sendingEvents when the poster is active and
 * idle. Completion clears that batch, while failure puts it back in the queue, to leave with a
 * later sendAppEvent call or the next activation.
 */
#include "vantor/services/FacebookAnalytics.h"

#include "platform/net/UrlText.h"
#include "platform/storage/Json.h"
#include "vantor/constants/URI.h"

namespace vantor {
namespace {

// Set once by the constructor. Being a Ref, it keeps the poster alive even when its creator drops
// its own reference.
Ref<FacebookAnalytics> currentManager;

// An empty result, from a missing base address or app id, turns sendAppEvent into a no-op.
std::string activitiesAddress(const std::string& version, const std::string& fbAppId) {
    const std::string base = URI::FB_GRAPHIC_URL();
    return base.empty() || fbAppId.empty() ? "" : base + version + "/" + percentEncode(fbAppId) + "/activities";
}

} // namespace

FacebookAnalytics::FacebookAnalytics(const std::string& version, const std::string& fbAppId,
                                     std::function<std::string()> trackingIDFunc, bool isDebug,
                                     IRequestLoaderListener* listener, double retryConnection)
    : RequestLoader(listener, retryConnection), _url(activitiesAddress(version, fbAppId)), _isDebug(isDebug),
      _trackingIDFunc(std::move(trackingIDFunc)) {
    if (currentManager) {
        throw Error("Duplicate fb analytics.");
    }
    currentManager = this;
}

FacebookAnalytics* FacebookAnalytics::CURRENT_MANAGER() {
    if (!currentManager) {
        throw Error("Not declare fb analytics.");
    }
    return currentManager;
}

bool FacebookAnalytics::isAvailable() {
    return currentManager != nullptr;
}

void FacebookAnalytics::track(const std::string& eventName, AppEvent parameters) {
    if (isAvailable()) {
        currentManager->sendAppEvent({getCustomEvent(eventName, true, true, std::move(parameters))});
    }
}

void FacebookAnalytics::setIsActivated(bool isActivated) {
    // Only the change from inactive to active gets past this test, so setting true twice does not
    // post twice.
    if (std::exchange(_isActivated, isActivated) || !isActivated) {
        return;
    }
    debugTrace("[Vantor] Activate fb analytics.");
    if (!_stackEvents.empty()) {
        sendAppEvent();
    }
}

void FacebookAnalytics::sendAppEvent(std::vector<AppEvent> customEvents, bool withAdvertiserTrack,
                                     bool withApplicationTracking) {
    if (_url.empty()) {
        return;
    }
    // The swap puts the new events in front: with [B, A] held and [C] arriving, the queue becomes
    // [C], and hold appends [B, A] to give [C, B, A].
    std::swap(customEvents, _stackEvents);
    hold(std::move(customEvents));
    if (!_isActivated || isBusy()) {
        debugTrace("[WARNING] Not yet activate fb analytics.");
        return;
    }
    // The batch is kept aside so that failureHandler can restore it. The busy test above ensures
    // that no earlier batch is overwritten here.
    _sendingEvents = std::exchange(_stackEvents, {});
    load({.url = _url,
          .method = HttpRequest::POST,
          .body = encodeForm({
              {"event", "CUSTOM_APP_EVENTS"},
              {"attribution", _trackingIDFunc ? _trackingIDFunc() : ""},
              {"advertiser_tracking_enabled", withAdvertiserTrack ? "1" : "0"},
              {"application_tracking_enabled", withApplicationTracking ? "1" : "0"},
              {"custom_events", toJson(Value::Array(_sendingEvents.begin(), _sendingEvents.end()))},
          })});
}

void FacebookAnalytics::hold(std::vector<AppEvent> olderEvents) {
    std::ranges::move(olderEvents, std::back_inserter(_stackEvents));
    // The cut falls on the tail, where the oldest events are: 990 queued plus 20 older ones leaves
    // 1000, and the last 10 go.
    _stackEvents.resize(std::min(_stackEvents.size(), MAX_HELD_EVENTS));
}

void FacebookAnalytics::completeHandler(const LoadEvent& event) {
    // A completed load ends the batch; the parsed answer only feeds the trace.
    _sendingEvents.clear();
    RequestLoader::completeHandler(event);
    const auto answer = parseJson(event.data);
    debugTrace(answer ? "[WARNING] Send data to fb analytics. Successfully? " + (*answer)["success"].toText()
                      : "[Vantor] Send data to fb analytics. Unable to parse complete msg.");
}

void FacebookAnalytics::failureHandler(const LoadEvent& event) {
    // Events queued during the post are newer than the failed batch, so the batch goes behind
    // them.
    hold(std::exchange(_sendingEvents, {}));
    RequestLoader::failureHandler(event);
    const std::string message = parseJson(event.data).value_or(Value())["error"]["message"].toText();
    debugTrace(message.empty() ? "[WARNING] Fail to send data to fb analytics. Unable to parse error msg."
                               : "[WARNING] Fail to send data to fb analytics: " + message);
}

void FacebookAnalytics::finishLoad() {
    RequestLoader::finishLoad();
    // The events of a failed post are held again; repeating the request too would report them twice.
    _pendingRequests.clear();
}

void FacebookAnalytics::debugTrace(const std::string& line) const {
    if (_isDebug) {
        traceLine(line);
    }
}

} // namespace vantor
