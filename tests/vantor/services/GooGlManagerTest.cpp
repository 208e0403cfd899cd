#include "vantor/services/GooGlManager.h"
#include "platform/storage/Json.h"
#include "support/LoopbackServer.h"
#include "vantor/util/Params.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;
using platform::Value;

constexpr const char* ENDPOINT = "/urlshortener/v1/url";
constexpr const char* PAGE = "https://game.example/a";
constexpr const char* OTHER_PAGE = "https://game.example/b";

/// Shortens a link to its last letter, and names the long one in a spelling of its own.
Reply shorten(const ServedRequest& request) {
    const std::string link = parseJson(request.body).value()["longUrl"].toText();
    return {toJson(Value::Map{{"id", "https://s.example/" + link.substr(link.size() - 1)}, {"longUrl", link + "/"}})};
}

Ref<Url> bind(const std::string& link) {
    const auto holder = make<Url>();
    GooGlManager::CURRENT_MANAGER()->getShortenURL(link, {{{"mainURL", holder}}});
    return holder;
}

struct Shortener : Test {
    Shortener() { setDeploymentSetting("SHORTENER_URL", server.url()); }

    LoopbackServer server;
    Ref<GooGlManager> manager;
};

TEST_F(Shortener, HoldersGetTheLongLinkAtOnceAndTheShortOneWhenItComes) {
    server.onRequest(ENDPOINT, shorten);
    manager = make<GooGlManager>("k&y");
    const auto record = make<SharedRecord>();
    const auto params = make<Params>();

    EXPECT_EQ(manager->getShortenURL(PAGE, {{{"game", record}}, {{"game", nullptr}}, {{"game", params}}}), PAGE);
    const auto sameLink = bind(PAGE);
    const auto otherLink = bind(OTHER_PAGE);
    EXPECT_EQ(sameLink->mainURL, PAGE);
    finishRequests();

    EXPECT_THAT((std::vector<Value>{record->fields["game"], params->getParam("game"), sameLink->mainURL}),
                Each(Value("https://s.example/a")));
    EXPECT_EQ(otherLink->mainURL, "https://s.example/b");
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].query["key"], "k&y");
    EXPECT_EQ(server.requests()[0].headers["content-type"], "application/json");
    EXPECT_TRUE(manager->isCompleted());
    EXPECT_TRUE(traced("Fail to Bind a Shorten URL: https://game.example/a without an object."));
}

TEST_F(Shortener, EachHolderThatCannotTakeTheLinkIsNamedAndTheOthersAreStillBound) {
    manager = make<GooGlManager>("key");
    const auto link = make<Url>();
    manager->getShortenURL(PAGE,
                           {{{"game", 7}}, {{"game", link}}, {{"game", make<EventDispatcher>()}}, {{"mainURL", link}}});
    for (const char* failure : {" without an object.", " without the key: game.", " to an object."}) {
        EXPECT_TRUE(traced(fmt::format("[WARNING] Fail to Bind a Shorten URL: {}{}", PAGE, failure))) << failure;
    }
    EXPECT_EQ(link->mainURL, PAGE);
}

TEST(ShortenerRecord, ALinkIsShortenedOncePerDevice) {
    inEarlierRun([] {
        LoopbackServer server;
        setDeploymentSetting("SHORTENER_URL", server.url());
        server.onRequest(ENDPOINT, shorten);
        make<GooGlManager>("key")->getShortenURL(PAGE);
        finishRequests();
        // Kept by an older version, or damaged: no link to hand out.
        ObjectRecord("LOCAL_GOO_GL").setProperty(OTHER_PAGE, "javascript:alert(1)");
    });
    make<GooGlManager>("key");

    EXPECT_EQ(bind(PAGE)->mainURL, "https://s.example/a");
    EXPECT_EQ(bind(OTHER_PAGE)->mainURL, OTHER_PAGE);
    EXPECT_TRUE(Http::isIdle()) << "the service is off in this run";
}

TEST_F(Shortener, ABadAnswerLeavesTheLongLinkUntilARetrySucceeds) {
    manager = make<GooGlManager>("key");
    const auto link = bind(PAGE);
    finishRequests();
    for (const char* answer : {"<html>", "{}", R"({"id": "file:///etc/passwd", "longUrl": "x"})"}) {
        server.on(ENDPOINT, {answer});
        manualClock().advance(61);
        manager->retry();
        finishRequests();
        manager->retry();
        EXPECT_TRUE(Http::isIdle()) << "retried within the minute";
        EXPECT_EQ(link->mainURL, PAGE);
    }

    server.onRequest(ENDPOINT, shorten);
    manualClock().advance(61);
    GooGlManager::CURRENT_MANAGER();
    finishRequests();
    EXPECT_EQ(link->mainURL, "https://s.example/a");
    EXPECT_EQ(server.requests().size(), 5u);
}

} // namespace
