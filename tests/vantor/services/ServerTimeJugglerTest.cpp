#include "vantor/services/time/ServerTimeJuggler.h"
#include "support/LoopbackServer.h"
#include "vantor/services/time/ServerTimeCounter.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

constexpr const char* HTTP_DATE = "Sun, 06 Nov 1994 20:00:00 GMT";
constexpr double HTTP_DATE_SECONDS = 784152000;
constexpr const char* SUCCESS = ServerTimeJuggler::EVENT_CONNECTION_SUCCESS;
constexpr const char* FAILURE = ServerTimeJuggler::EVENT_CONNECTION_FAILURE;

struct ServerClock : testing::Test {
    void start(const std::string& url) {
        clock = make<ServerTimeJuggler>([this] { ++saves; }, url, false);
        for (const char* type : {SUCCESS, FAILURE}) {
            clock->addEventListener(type, clock, [this, type] { events.emplace_back(type); });
        }
    }

    void startAt(const std::string& date) {
        server.on("/", {.headers = {{"date", date}}});
        start(server.url());
        finishRequests();
    }

    static void leaveAndReturn() {
        Runtime::current().setActive(false);
        Runtime::current().setActive(true);
    }

    LoopbackServer server;
    Ref<ServerTimeJuggler> clock;
    std::vector<std::string> events;
    int saves = 0;
};

TEST_F(ServerClock, WithoutAPageItReadsTheDeviceAtEveryActivation) {
    start(ServiceSettings::CLOCK_URL());
    advanceFrames();
    manualClock().advance(3600);
    leaveAndReturn();

    EXPECT_EQ(clock->estimateServerTimeUTC(), Date::now().time / 1000);
    advanceFrames();
    EXPECT_THAT(events, ElementsAre(SUCCESS, SUCCESS));
}

TEST_F(ServerClock, TakesTheDateHeaderInAnyCaseAndRunsOnWithTheFrames) {
    setenv("TZ", "EAST-8", 1);
    tzset();
    startAt(HTTP_DATE);
    clock->advanceTime(1.5);

    EXPECT_THAT(events, ElementsAre(SUCCESS));
    EXPECT_EQ(clock->estimateServerTimeUTC(), HTTP_DATE_SECONDS + 1.5);
    EXPECT_EQ(clock->estimateLocalTime(), HTTP_DATE_SECONDS + 1.5 + 8 * 3600);
    EXPECT_NEAR(clock->estimateNextDayLocalTimeUTC(), 20 * 3600 - 1.501, 1e-6);
}

TEST_F(ServerClock, HasNoTimeWhileItReadsAndAsksOnlyOnce) {
    startAt(HTTP_DATE);
    leaveAndReturn();
    leaveAndReturn();
    clock->advanceTime(1);
    EXPECT_FALSE(clock->hasServerTimeUTC());
    EXPECT_EQ(clock->estimateLocalTime(), 0);

    finishRequests();
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_TRUE(clock->hasServerTimeUTC());
}

TEST_F(ServerClock, AnAnswerWithoutAUsableDateIsAFailure) {
    startAt("the day before yesterday");
    EXPECT_THAT(events, ElementsAre(FAILURE));
    EXPECT_FALSE(clock->hasServerTimeUTC());
}

TEST_F(ServerClock, TheTimeLeftInADayIsNeverNegative) {
    EXPECT_EQ(ServerTimeJuggler::timeUntilNextDay(86400), 86399.999);
    EXPECT_EQ(ServerTimeJuggler::timeUntilNextDay(86399.9995), 0);
}

TEST_F(ServerClock, CountersFireOneAFrameAndOnceAPeriod) {
    startAt(HTTP_DATE);
    std::vector<std::string> fired;
    for (const char* type : {"first", "second"}) {
        clock->dispatchOnTimepass(HTTP_DATE_SECONDS, type, 60);
        clock->addEventListener(type, clock, [&](Event& event) {
            const auto* counter = event.data.object<ServerTimeCounter>();
            fired.push_back(
                fmt::format("{} {} {}", event.type, counter->stepsOnDispatch, counter->remainingElapseTimeUTC()));
        });
    }
    for (const double seconds : {59, 71, 1, 1}) {
        clock->advanceTime(seconds);
    }
    EXPECT_THAT(fired, ElementsAre("first 2 50", "second 2 49"));
    EXPECT_EQ(saves, 2);
}

} // namespace
