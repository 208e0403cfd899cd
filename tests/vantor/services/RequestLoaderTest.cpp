#include "vantor/services/RequestLoader.h"
#include "platform/display/Bitmap.h"
#include "support/LoopbackServer.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;

struct RequestQueue : Test, IRequestLoaderListener {
    void onComplete(const LoadEvent& event) override {
        if (event.data == "rubbish") {
            throw IOError("Not what was asked for.");
        }
        if (event.data == "bug") {
            throw Error("bug");
        }
        outcomes.push_back(event.picture ? fmt::format("{} wide", event.picture->width) : event.data);
    }
    void onError(const LoadEvent& event) override {
        outcomes.push_back("!" + ParsedUrl::parse(event.request.url)->path);
    }

    RequestLoader::Request request(const std::string& path, const std::string& type = {}) const {
        return std::make_shared<HttpRequest>(HttpRequest{.url = server.url(path), .contentType = type});
    }
    std::vector<std::string> settle(double seconds = 0) {
        advance(seconds);
        finishRequests();
        return std::exchange(outcomes, {});
    }

    LoopbackServer server;
    std::vector<std::string> outcomes;
};

TEST_F(RequestQueue, LoadsOneAtATimeAndEachRequestOnce) {
    server.on("/a", {"a"});
    server.on("/b", {"b"});
    server.hold();
    RequestLoader queue(this);
    const auto a = request("/a");
    for (const auto& each : {a, request("/b"), a, std::make_shared<const HttpRequest>()}) {
        queue.load(each);
    }
    waitUntil([&] { return !server.requests().empty(); });
    advance(1);

    EXPECT_THAT(server.paths(), ElementsAre("/a"));
    EXPECT_EQ(queue.currentRequest(), a);
    server.release();
    EXPECT_THAT(settle(), ElementsAre("a", "b"));
    EXPECT_FALSE(queue.isBusy() || queue.hasPendingRequests() || queue.currentRequest());
    EXPECT_TRUE(traced("[WARNING] No url in url request."));
}

TEST_F(RequestQueue, WithARetryPeriodFailuresWaitForTheTimer) {
    server.on("/b", {"b"});
    RequestLoader queue(this, 0.2);
    queue.load(request("/a"));
    EXPECT_THAT(settle(), ElementsAre("!/a"));

    queue.load(request("/b"));
    EXPECT_THAT(settle(29), ElementsAre("b"));
    EXPECT_THAT(settle(2), ElementsAre("!/a"));
    server.on("/a", {"a"});
    EXPECT_THAT(settle(30), ElementsAre("a"));
    EXPECT_THAT(settle(90), IsEmpty());
}

TEST_F(RequestQueue, WithoutOneFailuresGoBeforeTheNextRequest) {
    server.on("/b", {"b"});
    RequestLoader queue(this, 0);
    queue.load(request("/a"));
    settle();
    EXPECT_THAT(settle(90), IsEmpty());

    queue.load(request("/b"));
    EXPECT_THAT(settle(), ElementsAre("!/a", "b"));
}

TEST_F(RequestQueue, BadAnswersAndBrokenListenersDoNotWedgeIt) {
    const auto png = [](int width) {
        const Bytes bytes = Bitmap(width, 2).encodePng();
        return Reply{std::string(bytes.begin(), bytes.end())};
    };
    server.on("/rubbish", {"rubbish"});
    server.on("/bug", {"bug"});
    server.on("/huge", png(1025));
    server.on("/logo", png(1024));
    RequestLoader queue(this);

    for (const auto& each : {request("/rubbish"), request("/bug"), request("/bug", "binary"),
                             request("/huge", "binary"), request("/logo", "image/png")}) {
        queue.load(each);
    }

    EXPECT_THAT(settle(), ElementsAre("!/rubbish", "!/bug", "!/huge", "1024 wide"));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("bug"));
    // Each loader keeps its own last answer.
    EXPECT_EQ(queue.textLoader().data, "bug");
    EXPECT_EQ(queue.loader().content->width, 1024);
}

} // namespace
