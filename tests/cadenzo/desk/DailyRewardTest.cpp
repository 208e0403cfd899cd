/*
 * Drives the daily reward dialog in a running game and checks what it pays, which day it uses up
 * and what it shows. The dialog gets two things from the player: jServer, which estimates the
 * local time, and the list of times at which rewards were taken. The tests hold that same list, so
 * they can mark a day as taken before or while the dialog is open. A test that needs a certain
 * hour sets the manual clock, calls send and runs two frames before it relies on the estimate. The
 * last group serves the clock from a loopback server that at first has no answer.
 */
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/LActionDateSlotData.h"
#include "cadenzo/desk/responseBoxes/DailyRewardResponseBox.h"
#include "cadenzo/desk/responseBoxes/DayCell.h"
#include "platform/ui/Alert.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

#include <set>

using namespace support;
using namespace cadenzo;
using testing::ElementsAre;

namespace {

// Seconds in a day, the unit of estimateLocalTime, so an offset of -3 moves a time back by 259200.
constexpr double DAY = 86400;

PlayerProxy& player() {
    return *PlayerProxy::CURRENT_PROXY();
}

LActionDateSlotData& days() {
    return *player().slot()->getGiftRecieveDates();
}

// Returns what is found on the screen and not the box it made, so the result is null while the
// dialog is still held back for want of the time.
DailyRewardResponseBox* openRewards() {
    const auto box = make<DailyRewardResponseBox>(player().jServer, &days());
    box->show();
    advanceFrames(2);
    return find<DailyRewardResponseBox>();
}

// The date has to be set before send asks for it, and the two frames let the answer come in before
// a test reads the estimate.
void startAt(int hours, int minutes, int seconds = 0) {
    startGame();
    manualClock().setDate(Date::fromLocal({2026, 3, 2, hours, minutes, seconds}));
    player().jServer->send();
    advanceFrames(2);
}

std::string revealed(Button* chest) {
    return chest->label();
}

TEST(DailyRewards, ThreeChestsPayWhatTheyShowAndThenAllNineAreRevealed) {
    startGame();
    DailyRewardResponseBox* box = openRewards();
    const auto chests = box->chests();
    tap(chests[0]);
    tap("Back");
    EXPECT_EQ(find<Alert>()->message(), "More treasures are waiting for you!");
    tap("Back");
    EXPECT_TRUE(showsText("Choose 3 Rewards"));
    // Chest 0 is already open, so tapping it again must not use up a choice. Chests 4 and 8 are
    // the second and third choices, and the tap on chest 1 comes too late to pay.
    for (const size_t index : {0, 4, 8, 1}) {
        tap(chests[index]);
    }
    advance(2);
    EXPECT_TRUE(showsText("These are your rewards for today!\nCome Back Again Tomorrow!"));
    EXPECT_FALSE(showsText("Choose 3 Rewards"));

    // The expected pay is read from the labels, and a label that is no number counts as 0 energy.
    // Labels of "Gift", "45" and "0" would give 45 energy and 1 gift.
    double energy = 0;
    int gifts = 0;
    for (const size_t index : {0, 4, 8}) {
        energy += orElse(textToNumber(revealed(chests[index])), 0);
        gifts += revealed(chests[index]) == "Gift" ? 1 : 0;
    }
    EXPECT_EQ(player().slot()->getCoin()->balance(), energy);
    EXPECT_EQ(player().slot()->getGift()->balance(), gifts);
    std::vector<std::string> all;
    std::ranges::transform(chests, std::back_inserter(all), revealed);
    // The rewards are shuffled over the chests, so only the set of nine labels is fixed, not their
    // order.
    EXPECT_THAT(all, testing::UnorderedElementsAre("Gift", "45", "30", "20", "20", "15", "15", "15", "0"));

    // Each opened chest blinks a small white square behind it.
    std::vector<Point> squares;
    for (const Quad* quad : findAll<Quad>(box)) {
        if (quad->color() == 0xFFFFFF && quad->width() == 32 && quad->height() == 32) {
            squares.push_back(middleOf(quad));
        }
    }
    // Three squares in all, together with a match for each opened chest below, leave none over for
    // a chest that stayed closed.
    ASSERT_EQ(squares.size(), 3U);
    for (const size_t index : {0, 4, 8}) {
        const Point chest = middleOf(chests[index]);
        EXPECT_TRUE(std::ranges::any_of(
            squares,
            [&](Point square) { return std::abs(square.x - chest.x) <= 1 && std::abs(square.y - chest.y) <= 1; }))
            << "chest " << index;
    }

    // With the three choices spent, one Back closes the dialog, whereas after the first chest it
    // brought up the alert.
    tap("Back");
    EXPECT_FALSE(shows<DailyRewardResponseBox>());
}

TEST(DailyRewards, TheFirstChestUsesUpTheDayForGoodEvenWhenItIsEmpty) {
    inEarlierRun([] {
        startGame();
        // Draws of nearly 1 leave the rewards in their order, with the empty chest last.
        fixRandomDraws(0.9999);
        // This block runs no frame after the chest opens, so the day must be recorded by the
        // opening itself and not at the end of an animation.
        openRewards()->chests().back()->dispatchEventWith(Event::TRIGGERED);
        EXPECT_FALSE(player().hasCoin(1) || player().hasGift());
    });
    startGame();
    openRewards();
    EXPECT_TRUE(showsText("Come back later!"));
}

TEST(DailyRewards, OnADayThatIsTakenTheChestsOnlyTease) {
    startAt(18, 0, 30);
    const auto chests = openRewards()->chests();
    // The day is marked only after the dialog has opened, so the chests have to look at the list
    // when they are tapped.
    days().addLocalTime(player().jServer->estimateLocalTime(), 5);

    std::set<std::string> lines;
    for (int taps = 0; taps < 7; ++taps) {
        tap(chests[0]);
        lines.insert(find<Alert>()->message());
        tap("Back");
    }
    // A set drops repeats, so a size of 7 after seven taps means that no line came twice.
    EXPECT_EQ(lines.size(), 7U);
    EXPECT_FALSE(player().hasCoin(1) || player().hasGift());
    // From 18:00:30 to midnight is 5 hours, 59 minutes and 30 seconds, and the hours are rounded
    // down.
    EXPECT_TRUE(showsText("Come back later!\n(Renew after 5 hours)"));
}

TEST(DailyRewards, TheWaitForTomorrowIsGivenInHoursWhileAnHourIsLeftAndThenInMinutes) {
    startGame();
    // The time left is rounded down: 22:59:30 leaves an hour and 30 seconds, 23:00:30 leaves 59
    // and a half minutes, and 23:58:30 leaves one and a half. Below a full minute the text does
    // not fall to 0 but reads "1 minute", without the plural ending that the other cases keep.
    const struct {
        int hours, minutes, seconds;
        const char* wait;
    } visits[] = {
        {22, 59, 30, "1 hours"},
        {23, 0, 30, "59 minutes"},
        {23, 58, 30, "1 minutes"},
        {23, 59, 30, "1 minute"},
    };
    for (const auto& [hours, minutes, seconds, wait] : visits) {
        SCOPED_TRACE(wait);
        manualClock().setDate(Date::fromLocal({2026, 3, 2, hours, minutes, seconds}));
        player().jServer->send();
        advanceFrames(2);
        days().addLocalTime(player().jServer->estimateLocalTime(), 5);
        openRewards();
        EXPECT_TRUE(showsText(fmt::format("Come back later!\n(Renew after {})", wait)));
        // The dialog of this visit must be gone before the next one opens, or its text and the new
        // one would be on the screen together.
        dismissPopUps();
        advanceFrames(2);
    }
}

TEST(DailyRewards, ChestsOpenedAfterMidnightLeaveTheNewDayFree) {
    startAt(23, 59, 58);
    const auto chests = openRewards()->chests();
    tap(chests[0]);
    // Three seconds take the clock from 23:59:58 to 00:00:01. The two chests opened after that
    // still belong to the day of the first one.
    advance(3);
    tap(chests[1]);
    tap(chests[2]);
    tap("Back");

    openRewards();
    EXPECT_TRUE(showsText("Choose 3 Rewards"));
}

TEST(DailyRewards, TheStripShowsTodayAndAtMostFourDaysBefore) {
    startAt(12, 0);
    const auto stripFor = [](const std::vector<int>& daysFromNow) {
        // The list outlives each call, so days left from the previous case would show up in this
        // strip.
        days()._actionLocalTimes.clear();
        for (const int offset : daysFromNow) {
            days().addLocalTime(player().jServer->estimateLocalTime() + offset * DAY, 5);
        }
        DailyRewardResponseBox* box = openRewards();
        std::vector<std::string> cells;
        for (const DayCell* cell : findAll<DayCell>()) {
            // Only a green mark means taken; a cell with no image or with another colour is listed
            // by its label alone.
            const auto* mark = as<Image>(cell->defaultIcon());
            cells.push_back(cell->label() + (mark && mark->color() == 0x00FF00 ? " taken" : ""));
        }
        box->close();
        return cells;
    };
    // Today is March 2. The strip starts at the earliest taken day within reach, here three days
    // back, and fills in the untaken days after it.
    EXPECT_THAT(stripFor({-3, -1}), ElementsAre("Feb 27 taken", "Feb 28", "Mar 1 taken", "Today"));
    // A day taken 30 days ago lies out of reach, so the strip starts at its limit of four days
    // back, February 26.
    EXPECT_THAT(stripFor({-30, 0}), ElementsAre("Feb 26", "Feb 27", "Feb 28", "Mar 1", "Today taken"));
    // A time in the future adds no cell and does not mark today.
    EXPECT_THAT(stripFor({30}), ElementsAre("Today"));
}

TEST(DailyRewards, TheStripKeepsTheDaysThatItShowsOnceTodaysChestsAreOpen) {
    startAt(12, 0);
    // The five days run from February 25 to March 1. The first is already beyond the strip, and
    // taking today as well must not push out February 26.
    for (const int offset : {-5, -4, -3, -2, -1}) {
        days().addLocalTime(player().jServer->estimateLocalTime() + offset * DAY, 5);
    }
    const auto chests = openRewards()->chests();
    for (const size_t chest : {0, 1, 2}) {
        tap(chests[chest]);
    }
    advance(2);
    tap("Back");
    openRewards();
    std::vector<std::string> cells;
    for (const DayCell* cell : findAll<DayCell>()) {
        const auto* mark = as<Image>(cell->defaultIcon());
        cells.push_back(cell->label() + (mark && mark->color() == 0x00FF00 ? " taken" : ""));
        if (mark) {
            // Both bounds are measured in the cell's own space, so the top of the mark can be
            // compared with the bottom of the label.
            EXPECT_GE(mark->getBounds(cell).y, cell->labelTextRenderer()->getBounds(cell).bottom())
                << "the mark of " << cell->label() << " stands under its date";
        }
    }
    EXPECT_THAT(cells, ElementsAre("Feb 26 taken", "Feb 27 taken", "Feb 28 taken", "Mar 1 taken", "Today taken"));
}

/// The clock's page is down; the player has retried once, and then given up.
struct WaitingForTheClock : testing::Test {
    WaitingForTheClock() {
        // The address has to be in place before the game starts, so that its first reading already
        // goes to the server, which has nothing set for "/" yet.
        setDeploymentSetting("CLOCK_URL", server.url());
        startGame();
        retryAndGiveUp();
    }

    /// Opens the rewards while the clock cannot be read, retries once and waits for the alert of that failure.
    static void retryAndFailAgain() {
        EXPECT_EQ(openRewards(), nullptr);
        tap("Retry");
        finishRequests();
        advanceFrames();
        // A failed ASSERT leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(shows<Alert>());
    }

    static void retryAndGiveUp() {
        retryAndFailAgain();
        tap("Back");
    }

    void comeBackOnline() {
        // The time is taken from the Date header of the answer. Going inactive and active again
        // makes the game read the clock anew.
        server.on("/", {.headers = {{"Date", "Mon, 02 Mar 2026 12:00:00 GMT"}}});
        Runtime::current().setActive(false);
        Runtime::current().setActive(true);
        finishRequests();
        advanceFrames(2);
    }

    LoopbackServer server;
};

TEST_F(WaitingForTheClock, OnlyOneDialogOpensWhenTheTimeArrives) {
    // The constructor has already asked for the rewards once, so two requests are behind the
    // player when the time arrives.
    retryAndGiveUp();
    comeBackOnline();
    EXPECT_EQ(findAll<DailyRewardResponseBox>().size(), 1U);
    EXPECT_FALSE(shows<Alert>());
}

TEST_F(WaitingForTheClock, TheTimeThatArrivesWhileTheAlertIsUpTakesTheAlertAway) {
    ASSERT_NO_FATAL_FAILURE(retryAndFailAgain());
    comeBackOnline();
    EXPECT_TRUE(shows<DailyRewardResponseBox>());
    EXPECT_FALSE(shows<Alert>());
}

TEST_F(WaitingForTheClock, AnotherFailedReadingReplacesTheAlertThatIsUp) {
    ASSERT_NO_FATAL_FAILURE(retryAndFailAgain());
    // The game comes back from the background and the clock fails once more.
    Runtime::current().setActive(false);
    Runtime::current().setActive(true);
    finishRequests();
    advanceFrames(2);
    // One alert, and one Back to clear it, show that the failures do not pile up.
    EXPECT_EQ(findAll<Alert>().size(), 1U);
    tap("Back");
    advanceFrames(2);
    EXPECT_FALSE(shows<Alert>());
}

TEST_F(WaitingForTheClock, NothingOpensOnceThePlayerHasLeftTheMenu) {
    tap("Play");
    advance(2);
    comeBackOnline();
    // Shows that the time did arrive, so the missing dialog is due to the player having left the
    // menu and not to the clock.
    EXPECT_TRUE(player().jServer->hasServerTimeUTC());
    EXPECT_FALSE(shows<DailyRewardResponseBox>());
}

} // namespace
