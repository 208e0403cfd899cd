/*
 * Tracks app events and inspects the form posts that arrive at a local server, which stands in for
 * the graph service. Events are held until the poster is activated, then leave together in one
 * post. At most one post is open at a time, so events tracked meanwhile wait for a later send. The
 * last test needs no server and checks how single event options are accepted, left out or refused.
 */
#include "vantor/services/FacebookAnalytics.h"
#include "platform/storage/Json.h"
#include "support/LoopbackServer.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;
using platform::Value;

struct Analytics : Test {
    static constexpr const char* ACTIVITIES = "/v2.5/42/activities";

    Ref<FacebookAnalytics> start(const std::string& appID = "42") {
        // The address and the reply are in place before the poster exists, so no post can go
        // anywhere but to the local server.
        setDeploymentSetting("FB_GRAPH_URL", server.url());
        server.on(ACTIVITIES, {R"({"success": true})"});
        return make<FacebookAnalytics>(
            "v2.5", appID, [] { return "who"; }, true);
    }
    /// The event names of each post.
    std::vector<std::string> batches() const {
        // Requests run in the background, so they are finished first; otherwise a post still under
        // way would be missed. Each string stands for one post, so "CBA" means three events sent
        // together.
        finishRequests();
        std::vector<std::string> names;
        for (const ServedRequest& post : server.requests()) {
            names.emplace_back();
            const Value events = parseJson(post.form.at("custom_events")).value();
            for (const Value& event : events.array()) {
                names.back() += event["_eventName"].toText();
            }
        }
        return names;
    }

    LoopbackServer server;
};

TEST_F(Analytics, HeldEventsGoOutOnActivationNewestFirst) {
    const auto poster = start();
    for (const char* name : {"A", "B", "C"}) {
        FacebookAnalytics::track(name);
    }
    EXPECT_THAT(batches(), IsEmpty());

    poster->setIsActivated(true);
    // The second activation finds nothing held and must not send the batch again.
    poster->setIsActivated(true);

    ASSERT_THAT(batches(), ElementsAre("CBA"));
    EXPECT_THAT(server.requests(ACTIVITIES).at(0).form,
                ElementsAre(Pair("advertiser_tracking_enabled", "1"), Pair("application_tracking_enabled", "1"),
                            Pair("attribution", "who"), Key("custom_events"), Pair("event", "CUSTOM_APP_EVENTS")));
    EXPECT_TRUE(traced("Successfully? true"));
    // While the first poster exists, making another is an error.
    EXPECT_THROW(start(), Error);
}

// B is tracked while the post of A is open, so it waits. The failure puts A back but triggers no
// new attempt; only tracking C sends all three, newest first.
TEST_F(Analytics, AFailedPostGoesOutAgainOnlyWithTheNextSend) {
    start()->setIsActivated(true);
    server.on(ACTIVITIES, {R"({"error": {"message": "down"}})", 500});
    FacebookAnalytics::track("A");
    FacebookAnalytics::track("B");
    EXPECT_THAT(batches(), ElementsAre("A"));
    EXPECT_TRUE(traced("Fail to send data to fb analytics: down"));

    // A reply with a good status counts as delivered even if its body cannot be read, so D later
    // goes out alone.
    server.on(ACTIVITIES, {"not JSON"});
    FacebookAnalytics::track("C");
    finishRequests();
    FacebookAnalytics::track("D");
    EXPECT_THAT(batches(), ElementsAre("A", "CBA", "D"));
}

TEST_F(Analytics, OnlyTheNewestThousandAreHeld) {
    const auto poster = start();
    // Two events "o" come first and 1000 events "n" after them. The limit drops the two oldest,
    // and the rest fit into one post.
    for (const char name : "oo" + std::string(1000, 'n')) {
        poster->sendAppEvent({{{"_eventName", std::string(1, name)}}});
    }
    poster->setIsActivated(true);
    EXPECT_THAT(batches(), ElementsAre(std::string(1000, 'n')));
}

TEST_F(Analytics, WithoutAnApplicationNothingIsPosted) {
    start("")->setIsActivated(true);
    FacebookAnalytics::track("A");
    // An unfinished request would show here even if it had not reached the server yet.
    EXPECT_TRUE(Http::isIdle());
    EXPECT_FALSE(traced("[WARNING]"));
}

TEST(AppEvents, OptionsAreSetSkippedOrRefusedByTheirKind) {
    using A = FacebookAnalytics;
    EXPECT_THAT(A::getCustomEvent("", false, false, {{"mine", 1}}), ElementsAre(Key("lang"), Pair("mine", 1)));
    EXPECT_THAT(A::getMobileTutorialCompletionEvent(),
                ElementsAre(Key("_appVersion"), Pair("_eventName", "fb_mobile_tutorial_completion"),
                            Pair("_logTime", Date::now().time), Key("lang")));
    // A count of 0 is a real value and is kept in the event, whereas NaN stands for a number not
    // given and leaves its option out.
    EXPECT_THAT(A::getMobilePurchaseEvent(1.5, 0, "song", "", "EUR"),
                IsSupersetOf(Value::Map{{"_valueToSum", 1.5},
                                        {"fb_num_items", 0},
                                        {"fb_content_type", "song"},
                                        {"fb_content_id", ""},
                                        {"fb_currency", "EUR"}}));
    EXPECT_THAT(A::getCustomEventOption("_valueToSum", NaN), IsEmpty());
    // An unknown name is an error unless the last argument allows it.
    EXPECT_THAT(A::getCustomEventOption("score", 5, {}, true), ElementsAre(Pair("score", 5)));
    EXPECT_THAT([] { A::getCustomEventOption("score", 5); },
                ThrowsMessage<Error>("Unknown fb analytics option: score"));
    // Each value has the wrong kind for its option: text for fb_success, a fraction for
    // fb_num_items and a number for fb_level.
    for (const auto& [name, value] : Value::Map{{"fb_success", "yes"}, {"fb_num_items", 1.5}, {"fb_level", 3}}) {
        EXPECT_THROW(A::getCustomEventOption(name, value), ArgumentError) << name;
    }
}

} // namespace
