/*
 * Keeps an estimate of server time, in seconds, that a reading sets and the frames then advance. A
 * reading runs from send() through the device clock or the HTTP answer to finishReading(), which
 * reports the outcome as an event. While one is under way the estimate stands still and the
 * counters are not checked. Counters added with dispatchOnTimepass() send their events through
 * this object.
 */
#include "vantor/services/time/ServerTimeJuggler.h"

#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "platform/net/Http.h"
#include "platform/net/HttpDate.h"
#include "vantor/services/time/ServerTimeCounter.h"

#include <algorithm>

namespace vantor {

namespace {
constexpr double LAST_MOMENT_OF_DAY = 86399.999;
}

ServerTimeJuggler::ServerTimeJuggler(std::function<void()> saveSlotFunc, std::string url, bool autoAddToJuggler)
    : _saveSlotFunc(std::move(saveSlotFunc)), _url(std::move(url)) {
    Runtime::current().addEventListener(Runtime::ACTIVATE, this, &ServerTimeJuggler::send);
    send();
    if (autoAddToJuggler) {
        mainJuggler()->add(this);
    }
}

double ServerTimeJuggler::estimateLocalTime() const {
    if (!hasServerTimeUTC()) {
        return 0;
    }
    // Date takes milliseconds and gives its offset in minutes. An offset of -120 adds 7200 seconds
    // to the estimate.
    return _estimate - Date{_estimate * 1000}.timezoneOffset() * NUM_SECONDS_PER_MIN;
}

double ServerTimeJuggler::estimateNextDayLocalTimeUTC() const {
    return hasServerTimeUTC() ? timeUntilNextDay(estimateLocalTime()) : 0;
}

double ServerTimeJuggler::timeUntilNextDay(double localTime) {
    // A local time of 90000 is 3600 seconds into its day and leaves 82799.999. Within the last
    // millisecond the difference turns negative, hence the floor of 0.
    return std::max(LAST_MOMENT_OF_DAY - std::fmod(localTime, NUM_SECONDS_PER_DAY), 0.0);
}

void ServerTimeJuggler::send() {
    // A call during a reading ends here and brings no event of its own; finishReading() clears the
    // flag.
    if (std::exchange(_isLoading, true)) {
        return;
    }
    if (_url.empty()) {
        readDeviceClock();
    } else {
        _estimate = 0;
        Http::send({.url = _url}, this, [this](const HttpResponse& response) { takeAnswer(response); });
    }
}

void ServerTimeJuggler::readDeviceClock() {
    // The time is there at once: a tap that also activates the window must not meet a no-internet alert.
    _estimate = Date::now().time / 1000;
    Runtime::current().post(this, [this] { finishReading(true); });
}

void ServerTimeJuggler::takeAnswer(const HttpResponse& response) {
    // A request that fails after its headers still leaves their time.
    _estimate = std::max(parseHttpDate(response.header("Date").value_or("")).value_or(0), 0.0);
    // An error status with a usable date reports failure, yet the clock runs on from that date.
    finishReading(response.ok() && hasServerTimeUTC());
}

void ServerTimeJuggler::finishReading(bool hasSucceeded) {
    // Cleared before the event, so that a listener can call send() again at once.
    _isLoading = false;
    dispatchEventWith(hasSucceeded ? EVENT_CONNECTION_SUCCESS : EVENT_CONNECTION_FAILURE);
}

ServerTimeJuggler* ServerTimeJuggler::dispatchOnTimepass(double lastDispatchServerTimeUTC, std::string eventType,
                                                         double duration) {
    // The counter holds this object weakly, so the two do not keep each other alive.
    _counters.push_back(make<ServerTimeCounter>(lastDispatchServerTimeUTC, std::move(eventType), duration, this));
    return this;
}

void ServerTimeJuggler::advanceTime(double time) {
    Juggler::advanceTime(time);
    if (!hasServerTimeUTC() || _isLoading || time <= 0) {
        return;
    }
    _estimate += time;
    // A counter dispatches from within checkTime(), so its listeners have run before the slot is
    // saved.
    const bool hasFired =
        std::ranges::any_of(_counters, [&](const auto& counter) { return counter->checkTime(_estimate); });
    if (hasFired && _saveSlotFunc) {
        _saveSlotFunc();
    }
}

} // namespace vantor
