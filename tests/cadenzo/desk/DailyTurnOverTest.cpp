#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/DayCell.h"
#include "cadenzo/desk/screens/MainScreen.h"
#include "support/Game.h"

#include <ctime>
#include <optional>

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The player's time zone, for as long as this lives. The zones are POSIX rules, which need no zone files: "JST-9"
/// is nine hours ahead of UTC.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) {
            _before = before;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _before;
};

/// The player takes the day's reward or mission at `taken` and comes back at `later`, both on the UTC clock.
struct Visit {
    const char* zone;
    CalendarTime taken;
    CalendarTime later;
    /// Whether the player's own midnight lies between the two.
    bool isNewDay;
    /// What the dialog says is left of the day when it is not new.
    const char* renewal;
};

const Visit VISITS[] = {
    // 23:59:58 and 00:00:01 in Tokyo.
    {"JST-9", {2026, 3, 2, 14, 59, 58}, {2026, 3, 2, 15, 0, 1}, true, ""},
    // UTC's midnight, at 9 in the morning in Tokyo.
    {"JST-9", {2026, 3, 2, 23, 59, 58}, {2026, 3, 3, 0, 0, 1}, false, "14 hours"},
    // 23:59:58 and 00:00:01 in New York.
    {"EST5", {2026, 3, 3, 4, 59, 58}, {2026, 3, 3, 5, 0, 1}, true, ""},
    // UTC's midnight, at 7 in the evening in New York.
    {"EST5", {2026, 3, 2, 23, 59, 58}, {2026, 3, 3, 0, 0, 1}, false, "4 hours"},
    // 23:59:58 and 00:00:01 in India, whose zone is half an hour off the hour.
    {"IST-5:30", {2026, 3, 2, 18, 29, 58}, {2026, 3, 2, 18, 30, 1}, true, ""},
};

PlayerProxy& player() {
    return *PlayerProxy::CURRENT_PROXY();
}

void setClock(const CalendarTime& utc) {
    manualClock().setDate(Date::fromUtc(utc));
    player().jServer->send();
    advanceFrames(2);
}

DailyRewardResponseBox* openRewards() {
    make<DailyRewardResponseBox>(player().jServer, player().slot()->getGiftRecieveDates())->show();
    advanceFrames(2);
    return find<DailyRewardResponseBox>();
}

DailyQuestResponseBox* openMissions() {
    find<MainScreen>()->btnDailyQuest->dispatchEventWith(Event::TRIGGERED);
    advance(0.2);
    return find<DailyQuestResponseBox>();
}

/// The days along the top of the rewards, each with whether it was taken.
std::vector<std::string> dayStrip() {
    std::vector<std::string> cells;
    for (const DayCell* cell : findAll<DayCell>()) {
        const auto* mark = as<Image>(cell->defaultIcon());
        cells.push_back(cell->label() + (mark && mark->color() == 0x00FF00 ? " taken" : ""));
    }
    return cells;
}

TEST(DailyTurnOver, TheChestsComeBackAtThePlayersOwnMidnight) {
    startGame();
    for (const Visit& visit : VISITS) {
        SCOPED_TRACE(fmt::format("{} at {:02}:{:02} UTC", visit.zone, visit.later.hours, visit.later.minutes));
        const TimeZone zone(visit.zone);
        player().slot()->getGiftRecieveDates()->_actionLocalTimes.clear();
        setClock(visit.taken);
        const auto chests = openRewards()->chests();
        for (const size_t chest : {0, 1, 2}) {
            tap(chests[chest]);
        }
        advance(2);
        tap("Back");
        ASSERT_FALSE(shows<DailyRewardResponseBox>());

        setClock(visit.later);
        DailyRewardResponseBox* box = openRewards();
        if (visit.isNewDay) {
            EXPECT_TRUE(showsText("Choose 3 Rewards"));
            EXPECT_THAT(dayStrip(), ElementsAre("Mar 2 taken", "Today"));
        } else {
            EXPECT_TRUE(showsText(std::string("Come back later!\n(Renew after ") + visit.renewal + ")"));
            EXPECT_THAT(dayStrip(), ElementsAre("Today taken"));
        }
        box->close();
    }
}

TEST(DailyTurnOver, TheMissionsComeBackAtThePlayersOwnMidnight) {
    startGame();
    for (const Visit& visit : VISITS) {
        SCOPED_TRACE(fmt::format("{} at {:02}:{:02} UTC", visit.zone, visit.later.hours, visit.later.minutes));
        const TimeZone zone(visit.zone);
        player().slot()->getQuestCompleteDates()->_actionLocalTimes.clear();
        setClock(visit.taken);
        openMissions();
        tap("Start");
        tap("Abort");
        advance(0.2);
        ASSERT_TRUE(showsText("Remaining Missions: 2"));
        tap("Back");

        setClock(visit.later);
        DailyQuestResponseBox* box = openMissions();
        EXPECT_TRUE(showsText(visit.isNewDay ? "Remaining Missions: 3" : "Remaining Missions: 2"));
        box->close();
    }
}

TEST(DailyTurnOver, AMissionCountsForTheDayOnWhichItStartedAlsoWhenItEndsAfterMidnight) {
    startGame();
    const Visit& visit = VISITS[0];
    const TimeZone zone(visit.zone);
    setClock(visit.taken);
    openMissions();
    tap("Start");
    setClock(visit.later);
    tap("Abort");
    advance(0.2);
    tap("Back");

    DailyQuestResponseBox* box = openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 3"));
    box->close();
    // Back on the day it started, it has been counted there.
    setClock({2026, 3, 2, 14, 0, 0});
    openMissions();
    EXPECT_TRUE(showsText("Remaining Missions: 2"));
}

} // namespace
