/*
 * Plays games against a server on the same machine and checks what is asked of the online
 * services, and that they cannot hold up a play. The services' addresses are deployment settings,
 * so a test points them at the server before it starts the game, or leaves them unset to show that
 * no connection is opened. The server keeps the requests by path, and the tests read query and
 * form fields from them.
 */
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "platform/device/Device.h"
#include "support/FakeGamesService.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "support/ScriptedPlayer.h"

namespace {

using namespace cadenzo;
using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The 42 is the tracking id set in pointEveryServiceAt().
constexpr const char* ACTIVITIES = "/v2.5/42/activities";
// Each path is requested exactly once by a start; "games" and "stats" are the script ids set
// below.
const std::vector<std::string> ASKED_AT_START{
    "/clock", "/region", "/macros/s/games/exec", "/macros/s/stats/exec", ACTIVITIES, "/urlshortener/v1/url"};

void pointEveryServiceAt(const LoopbackServer& server) {
    // These four get only the server's root, to which the game adds its own paths; the clock and
    // the region are given whole.
    for (const char* root : {"SCRIPT_DOMAIN", "FB_GRAPH_URL", "SHORTENER_URL", "GAME_PAGE_URL"}) {
        setDeploymentSetting(root, server.url());
    }
    setDeploymentSetting("CLOCK_URL", server.url("/clock"));
    setDeploymentSetting("GEOLOCATION_URL", server.url("/region"));
    setDeploymentSetting("SCRIPT_PROMOTE_ID", "games");
    setDeploymentSetting("SCRIPT_RATING_STAT_ID", "stats");
    setDeploymentSetting("FB_TRACKING_APP_ID", "42");
}

void winASong() {
    startPlay(chartedSong(), modeOf());
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
}

int countSockets() {
    int count = 0;
    // The entries are links to the process's open descriptors, and is_socket() follows them.
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        count += descriptor.is_socket();
    }
    return count;
}

TEST(OnlineServices, WithNothingSetTheGameOpensNoSocketAndComplainsOfNothing) {
    // The process may have been started with sockets already open, so only the difference counts.
    const int inherited = countSockets();
    startGame();
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
    winASong();

    EXPECT_EQ(countSockets(), inherited);
    for (const char* complaint : {"[WARNING]", "Cannot"}) {
        EXPECT_FALSE(traced(complaint)) << complaint;
    }
}

TEST(OnlineServices, NeitherSilenceNorRubbishHoldsUpAPlay) {
    LoopbackServer server;
    pointEveryServiceAt(server);
    for (const std::string& path : ASKED_AT_START) {
        // Neither JSON nor valid text: the byte FF cannot occur in UTF-8.
        server.on(path, {"<html>\xff"});
    }
    server.hold();
    startGame();

    // The answers are still held back here, so the whole play is won in silence; the rubbish
    // arrives only after release().
    winASong();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= ASKED_AT_START.size(); }));
    EXPECT_THAT(server.paths(), testing::UnorderedElementsAreArray(ASKED_AT_START));

    server.release();
    finishRequests();
    leaveResult();
    tap("Back"); // the song list asks for more songs
    winASong();
    finishRequests();
    // The first activity is the activation at the start, the second the completed game, sent
    // although the earlier answers were useless.
    EXPECT_THAT(server.requests(ACTIVITIES).at(0).form["custom_events"], HasSubstr("fb_mobile_activate_app"));
    EXPECT_THAT(server.requests(ACTIVITIES).at(1).form["custom_events"], HasSubstr("Game Complete"));
}

TEST(OnlineServices, TheRatingsAreAskedForThePlayersPlatform) {
    const auto askedPlatform = [] {
        // Each run has its own server, so the first request found belongs to that run's start.
        LoopbackServer server;
        pointEveryServiceAt(server);
        startGame();
        EXPECT_TRUE(waitUntil([&] { return !server.requests("/macros/s/stats/exec").empty(); }));
        return server.requests("/macros/s/stats/exec").at(0).query["type"];
    };
    inEarlierRun([&] {
        // Set before the game starts, because the question is asked during the start.
        Device::current().manufacturer = "Android Linux";
        EXPECT_EQ(askedPlatform(), "android");
    });
    EXPECT_EQ(askedPlatform(), "ios");
}

TEST(OnlineServices, AGamesServiceFailureThatNobodyHearsIsTrackedAsAnUncaughtError) {
    struct WithoutKeywords : FakeGamesService {
        Value call(std::string_view function, const Value::Array& arguments) override {
            // Only this one function fails; the other calls are answered as usual.
            if (function == "addKeyword") {
                throw Error("No keywords here.");
            }
            return FakeGamesService::call(function, arguments);
        }
    };
    LoopbackServer server;
    pointEveryServiceAt(server);
    const auto native = make<WithoutKeywords>();
    startGame();
    finishRequests();

    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("No keywords here."));
    // The same message must also reach the tracking service, in the first activity request.
    EXPECT_THAT(server.requests(ACTIVITIES).at(0).form["custom_events"],
                AllOf(HasSubstr("Uncaught Error"), HasSubstr("No keywords here.")));
}

} // namespace
