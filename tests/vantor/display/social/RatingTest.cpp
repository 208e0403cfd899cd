/*
 * Drives the rating box and its reminder with a fake server, a manual clock and a replaceable
 * device description. The manager first fetches statistics, which on a phone decide between a
 * review view, the store itself and the plain form. A poor rating goes to the rating service, a
 * good one to the store page if the device has one. Visits, last rating and last showing are kept
 * in records, from which the reminder works out whether a start is due, so the order of the steps
 * within a test matters.
 */
#include "platform/device/Device.h"
#include "platform/net/Browser.h"
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"
#include "vantor/data/records/BaseRecord.h"
#include "vantor/data/records/DateRecord.h"
#include "vantor/display/components/ScaleBar.h"
#include "vantor/display/social/SocialManager.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;

constexpr const char* STORE = "https://store.example/";

struct Rating : Test {
    Rating() { startThemedStage(); }
    static void usePhone() { Device::current().manufacturer = "Android Linux"; }
    void configure(const std::string& statistics) {
        // The answer is registered before setRatingBox(), because that call already starts the
        // request for it.
        server.on("/statistics", {statistics});
        manager->setRatingBox(nullptr, "Cadenzo", make<Url>(server.url("/statistics")), server.url("/rate"), "", STORE);
    }
    void open(const std::string& statistics) {
        configure(statistics);
        // The statistics must have arrived before the box opens, since they choose which view
        // appears.
        finishRequests();
        manager->rateHandler();
        advanceFrames(2);
    }
    static void giveStars(double stars) {
        find<ScaleBar>()->setValue(stars);
        // The change event is sent by hand so that the box reacts to the new value, for instance
        // by showing the comment field.
        find<ScaleBar>()->dispatchEventWith(Event::CHANGE);
        advanceFrames();
    }
    std::vector<ServedRequest> ratings() const {
        finishRequests();
        return server.requests("/rate");
    }
    /// Which of the next starts, two hours apart, are due for the reminder.
    static std::string dueStarts(int count) {
        std::string due;
        for (int i = 0; i < count; ++i) {
            // Two hours is more than the minimum span of 1.0 / 24 day, which is one hour, so the
            // wait does not hold a start back and the count decides.
            manualClock().advance(7200);
            // The query itself counts as a start, so calling it is not free of side effects: six
            // calls in a row give "..x..x".
            due += RatingBox::isAutoShowEnabled(2, 3, 1.0 / 24) ? 'x' : '.';
        }
        return due;
    }

    LoopbackServer server;
    SocialManager* manager = SocialManager::CURRENT_MANAGER();
};

TEST_F(Rating, APoorOneGoesToUsWithItsCommentAndAGoodOneToTheStore) {
    usePhone();
    open("");
    EXPECT_FALSE(shows<TextInput>());
    giveStars(2);
    find<TextInput>()->setText("too & hard");
    tap("Submit");
    EXPECT_EQ(
        ratings().at(0).target,
        "/rate?name=Cadenzo&deviceType=4%20%28720%20x%201280%20%5B320dpi%5D%29&rating=2&comment=too%20%26%20hard");
    EXPECT_THAT(openedPages(), IsEmpty());

    open("");
    // The stars are left as they open, which counts as a good rating, so this goes to the store
    // and the service still has just one request.
    tap("Submit");
    EXPECT_THAT(openedPages(), ElementsAre(STORE));
    EXPECT_THAT(ratings(), SizeIs(1));
}

TEST_F(Rating, WithoutAStorePageOnlyWhatThePlayerSubmitsIsSent) {
    // Without a phone the store page does not apply, so both view types and an unreadable answer
    // fall back to the form.
    for (const char* statistics : {R"({"popUpType": "Simple"})", R"({"popUpType": "ReviewStat"})", "<html>"}) {
        open(statistics);
        EXPECT_TRUE(showsText("Submit")) << statistics;
        tap("Later");
    }
    EXPECT_THAT(ratings(), IsEmpty());
    // Putting the box off records no good rating, so the reminder may come back.
    EXPECT_TRUE(RatingBox::isLastRatingUnderThreshold());

    open(R"({"popUpType": "Simple"})");
    giveStars(4.5);
    tap("Submit");
    EXPECT_THAT(ratings(), ElementsAre(Field(&ServedRequest::target, EndsWith("&rating=4.5"))));
}

TEST_F(Rating, OnAPhoneTheStatisticsChooseTheView) {
    usePhone();
    open(R"({"popUpType": "ReviewStat", "message": "Loved by many", "score": 3.6})");
    EXPECT_TRUE(showsText("Loved by many"));
    // The score of 3.6 is shown to the nearest half star, 3.5.
    EXPECT_EQ(find<ScaleBar>()->value(), 3.5);
    tap("Sure!");

    open(R"({"popUpType": "Simple"})");
    // This type goes straight to the store without a box, which adds the second opened page.
    EXPECT_FALSE(shows<RatingBox>());
    EXPECT_THAT(openedPages(), ElementsAre(STORE, STORE));
}

TEST_F(Rating, TheReminderComesEveryThirdStartUntilAGoodRating) {
    EXPECT_EQ(dueStarts(6), "..x..x");
    open("");
    giveStars(1);
    tap("Submit");
    // A poor rating silences the reminder for the current app version. A new version starts the
    // count afresh, so its third start is due again.
    EXPECT_EQ(dueStarts(3), "...");

    Device::current().appVersion = "next";
    EXPECT_EQ(dueStarts(3), "..x");
    open("");
    tap("Submit");
    Device::current().appVersion = "later";
    // After a good rating even a new version brings no reminder.
    EXPECT_EQ(dueStarts(3), "...");
}

TEST_F(Rating, AfterTheBoxShowsTheReminderWaitsOutTheWholeSpan) {
    open("");
    tap("Later");
    const double span = DateRecord(RatingBox::RECORD_NAME, "Last Show Rating Date").spanDays();
    // The span equals the time that has passed since the box was shown, so this sits exactly on
    // the limit. More than the span must pass, and the tiny step that follows is enough.
    EXPECT_FALSE(RatingBox::isAutoShowEnabled(1, 1, span));
    manualClock().advance(0.001);
    EXPECT_TRUE(RatingBox::isAutoShowEnabled(1, 1, span));
}

TEST_F(Rating, TheReminderAsksOnlyWhenARatingHasSomewhereToGo) {
    // Reads the same stored counter that the reminder raises, so the test can see starts being
    // counted.
    const BaseRecord visits(RatingBox::RECORD_NAME, "Count Visit", 0);
    const struct {
        std::string endpoint, applePage, androidPage;
        bool isAsked;
    } cases[] = {
        {"", "", "", false}, {server.url("/rate"), "", "", true}, {"", STORE, "", true}, {"", "", STORE, true}};
    for (const auto& [endpoint, applePage, androidPage, isAsked] : cases) {
        manager->setRatingBox(nullptr, "Cadenzo", nullptr, endpoint, applePage, androidPage);
        const double before = visits.value().toNumber();
        // Three starts bring up one due reminder per case, keeping the rhythm for the next case.
        for (int start = 0; start < 3; ++start) {
            manualClock().advance(7200);
            manager->remindRateUs();
        }
        advanceFrames(2);
        // Starts are counted even when there is nowhere to send a rating; just the question is
        // left out.
        EXPECT_EQ(visits.value().toNumber(), before + 3);
        EXPECT_EQ(shows<RatingBox>(), isAsked) << endpoint << applePage << androidPage;
        if (isAsked) {
            tap("Later");
        }
    }
}

TEST_F(Rating, AStoreViewIsRecordedEvenWhenTheStoreDoesNotOpen) {
    usePhone();
    setBrowserOpener([](const std::string&) { return false; });
    // The store view's own button, and the dialog that stands in when the store does not open at once.
    for (const auto& [statistics, button] :
         {std::pair{R"({"popUpType": "ReviewStat"})", "Sure!"}, std::pair{R"({"popUpType": "Simple"})", "Later"}}) {
        // Resetting the stored rating keeps the second case from passing on what the first one
        // recorded.
        BaseRecord(RatingBox::RECORD_NAME, "Last Sumbit Rating", 0).setValue(0);
        open(statistics);
        tap(button);
        EXPECT_FALSE(RatingBox::isLastRatingUnderThreshold()) << statistics;
        EXPECT_FALSE(shows<RatingBox>());
    }
    EXPECT_THAT(ratings(), IsEmpty());
}

TEST_F(Rating, AReminderWaitsForTheStatisticsButNeverBreaksIntoAPlay) {
    for (const bool isPlaying : {true, false}) {
        // These two starts make the one below the third, which is the one that is due.
        dueStarts(2);
        manualClock().advance(7200);
        configure("{}");
        manager->remindRateUs();
        // The reminder is due, but the box waits because the statistics request is still open.
        EXPECT_FALSE(shows<RatingBox>());

        // Copies the flag, since the manager keeps the function beyond this round of the loop. It
        // is consulted when the statistics arrive, not when the reminder was asked for.
        manager->canInterruptFunc = [=] { return !isPlaying; };
        finishRequests();
        EXPECT_EQ(shows<RatingBox>(), !isPlaying);
    }
}

} // namespace
