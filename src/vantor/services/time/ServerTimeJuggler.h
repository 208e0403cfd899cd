#pragma once

#include "platform/tween/Juggler.h"
#include "vantor/Prelude.h"
#include "vantor/constants/ServiceSettings.h"

namespace platform {
struct HttpResponse;
}

namespace vantor {

class ServerTimeCounter;

/// The clock of the daily features. It takes the time from the "Date" header of a web page, or from the device while
/// no page is configured, and then advances it with the frames. It reads again whenever the app is activated, and has
/// no time until the reading is in. Times are seconds.
class ServerTimeJuggler : public Juggler, public EventDispatcher {
public:
    static constexpr const char* EVENT_CONNECTION_SUCCESS = "EVENT_CONNECTION_SUCCESS";
    static constexpr const char* EVENT_CONNECTION_FAILURE = "EVENT_CONNECTION_FAILURE";
    /// A name for a daily counter's event; the clock does not send it by itself.
    static constexpr const char* EVENT_NEW_DAY = "EVENT_NEW_DAY";

    static constexpr int NUM_SECONDS_PER_MIN = 60;
    static constexpr int NUM_SECONDS_PER_DAY = 86400;
    static constexpr int MAX_UTC_DECREASE = 43200;
    static constexpr int MAX_UTC_INCREASE = 50400;

    /// `saveSlotFunc` runs after a frame in which a counter fired.
    explicit ServerTimeJuggler(std::function<void()> saveSlotFunc = {}, std::string url = ServiceSettings::CLOCK_URL(),
                               bool autoAddToJuggler = true);

    bool hasServerTimeUTC() const { return _estimate > 0; }
    /// The three estimates are 0 without a time.
    double estimateServerTimeUTC() const { return _estimate; }
    /// The wall-clock time counted as if it were UTC, so that local midnight is a whole number of days.
    double estimateLocalTime() const;
    /// The time left until 23:59:59.999 of the local day.
    double estimateNextDayLocalTimeUTC() const;
    /// The same from any local time.
    static double timeUntilNextDay(double localTime);

    /// Starts a reading, unless one is under way. One of the two connection events follows, between frames.
    void send();

    /// Sends `eventType` whenever `duration` has passed, counting from the given time.
    ServerTimeJuggler* dispatchOnTimepass(double lastDispatchServerTimeUTC, std::string eventType, double duration);

    void advanceTime(double time) override;

private:
    void readDeviceClock();
    void takeAnswer(const HttpResponse& response);
    void finishReading(bool hasSucceeded);

    std::function<void()> _saveSlotFunc;
    std::string _url;
    bool _isLoading = false;
    double _estimate = 0;
    std::vector<Ref<ServerTimeCounter>> _counters;
};

} // namespace vantor
