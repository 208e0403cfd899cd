/*
 * Feeds a list of promoted games from a loopback server to the promotion manager and checks the
 * pages, logos and links it makes of them. The manager asks for the list as soon as it is built,
 * then fetches the logos, and start() waits for those requests. The tests then turn pages, press
 * "Go" and compare the pages handed to the browser, including when the list is unreadable or no
 * address is configured.
 */
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"
#include "vantor/display/components/DrillDownList.h"
#include "vantor/display/components/PageIndicator.h"
#include "vantor/display/social/PromoteManager.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;

// The first entry has the ID the manager is created with and must be left out. Some fields are
// percent-encoded, and the third entry has a link that is not a web address.
constexpr const char* GAMES = R"([
    {"id": "Cadenzo", "name": "Ours", "logo": "own"},
    {"id": "a", "name": "Caf%E9+Run", "link": "https%3A%2F%2Fa.example%2F", "genre": "Race", "description": "Fast", "logo": "a%26id%3Db"},
    {"id": "MESSAGE", "name": "News", "link": "file:///etc/passwd", "description": "Hello", "logo": "b"},
    {"id": "c", "name": "Third", "link": "https://c.example/", "logo": "c"}])";

struct Promotion : Test {
    Promotion() {
        startThemedStage();
        // Logo IDs are appended to this address, so it must be set before the manager is created.
        setDeploymentSetting("PROMOTE_RESOURCE_DOMAIN", server.url("/uc?id="));
        const Bytes logo = Bitmap(120, 60, 0xFF3080FF).encodePng();
        server.on("/uc", {std::string(logo.begin(), logo.end())});
    }
    void start(const std::string& endpoint) {
        const auto list = make<DrillDownList>();
        list->setSize(340, 300);
        list->setItemLayout(indicator->createLayout());
        indicator->bindTo(list);
        manager = make<PromoteManager>(endpoint, "Cadenzo", list, 2);
        finishRequests();
    }
    void show(int page) {
        manager->show(page);
        advance(1);
    }

    LoopbackServer server;
    Ref<PageIndicator> indicator = make<PageIndicator>();
    Ref<PromoteManager> manager;
};

TEST_F(Promotion, EveryOtherGameGetsAPageWhoseLinkGoOpens) {
    server.on("/games", {GAMES});
    start(server.url("/games"));
    std::vector<std::string> targets;
    std::ranges::transform(server.requests(), std::back_inserter(targets), &ServedRequest::target);
    // The app's own entry causes no logo request. The encoded ampersand in the first ID stays
    // encoded, otherwise it would split into a second parameter.
    EXPECT_THAT(targets, ElementsAre("/games?type=Cadenzo", "/uc?id=a%26id%3Db", "/uc?id=b", "/uc?id=c"));
    EXPECT_EQ(manager->buttons()[1]->defaultIcon()->width(), 30);

    // Pages count from zero without the app's own entry, so 2 is the third remaining game.
    show(2);
    tap("Go");
    show(0);
    // In the name %E9 is read as a Latin-1 é and the plus sign as a space.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Café Run", "Genre: Race\n\nFast"}));
    tap("Go");
    tap("Back");
    manager->buttons()[1]->dispatchEventWith(Event::TRIGGERED);
    advance(1);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"News", "Hello"}));
    // This page's link is a file address, so nothing opens and the list below has two entries for
    // three presses.
    tap("Go");

    EXPECT_THAT(openedPages(), ElementsAre("https://c.example/", "https://a.example/"));
}

TEST_F(Promotion, AListThatIsRubbishIsAskedForAgain) {
    server.on("/games", {"<html>"});
    start(server.url("/games"));
    EXPECT_FALSE(manager->buttons()[0]->visible());

    server.on("/games", {GAMES});
    // With no usable list, asking for a random page shows the connection message and requests the
    // list again. The answer gives 3 games: four entries less the app's own.
    manager->openRandomPageHandler();
    finishRequests();
    advanceFrames();
    EXPECT_TRUE(showsText("Please ensure internet connection is on."));
    EXPECT_THAT(manager->listArr(), SizeIs(3));
}

TEST_F(Promotion, WithoutAnAddressNothingIsFetched) {
    start("");
    manager->show();
    // Checked before frames advance, so a request started by show() would still be pending here.
    EXPECT_TRUE(Http::isIdle());
    advanceFrames();
    EXPECT_TRUE(showsText("UNABLE TO CONNECT"));
}

} // namespace
