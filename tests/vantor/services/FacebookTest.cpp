/*
 * Drives sign-in, graph calls and score keeping against a fake of the social network, with a web
 * view whose redirects are played by hand. A call made without a token opens the login page and
 * waits; the accepted redirect leads to a token, and the waiting calls then go out with it.
 * Replies are handled only when the test settles, so whatever is called before that meets a
 * request still under way. The score service and the friend strip share one sign-in and one list.
 */
#include "platform/core/Strings.h"
#include "platform/ui/List.h"
#include "support/SocialNetworks.h"
#include "support/ThemedStage.h"
#include "vantor/display/social/FacebookFriendScoreView.h"
#include "vantor/services/facebook/FacebookGameService.h"
#include "vantor/services/facebook/FacebookGraphicAPI.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;

using Graph = FacebookGraphicAPI;

struct Facebook : Test {
    Facebook() { startThemedStage(); }
    static void settle() {
        // Replies are delivered first and the frames follow, so that dialogs and lists caused by a
        // reply are on the stage when the test looks.
        finishRequests();
        advanceFrames();
    }

    FakeFacebook facebook;
    // Members are initialized in the order they are declared, so the fake must stay above the
    // sign-in that it creates.
    Ref<FacebookOAuth> signIn = facebook.makeSignedIn();
};

TEST_F(Facebook, SigningInNeedsThisRunsStateAndReleasesEveryWaitingCall) {
    signIn->clearToken();
    Graph::feed(signIn, false, Graph::GET);
    Graph::getInvitableFriends(signIn, false);
    const ParsedUrl page = ParsedUrl::parse(FakeWebView::latest->location()).value();
    EXPECT_EQ(page.resource(), "https://facebook.example/dialog/oauth");
    EXPECT_THAT(page.query, IsSupersetOf(FormFields{{"client_id", "app-key"}, {"scope", "email,user_friends"}}));
    const std::string consent = FakeFacebook::consent();

    // None of these redirects matches the expected answer: one has a changed end, one another
    // host, and one lacks the rest of the query. They must not start a code exchange, and the real
    // answer must still work after them.
    for (const std::string& forged :
         {consent + "x", "https://evil.example/?" + consent, {"fb1://authorize/?code=code-1"}}) {
        FakeWebView::latest->redirectTo(forged);
    }
    EXPECT_TRUE(Http::isIdle());
    FakeWebView::latest->redirectTo(consent);
    settle();

    EXPECT_EQ(facebook.requests("/me/feed").at(0).query["access_token"], "access-key");
    EXPECT_THAT(facebook.requests("/v2.4/me/invitable_friends"), SizeIs(1));

    signIn->logout();
    settle();
    EXPECT_EQ(facebook.requests("/logout.php").at(0).query["access_token"], "access-key");
    signIn->start(false);
    // A new sign-in asks with a fresh state, so the earlier answer would no longer fit.
    EXPECT_NE(FakeFacebook::consent(), consent);
}

TEST_F(Facebook, RefusingInTheLoginDialogEndsTheSignInAsRefused) {
    signIn->clearToken();
    int closed = 0;
    signIn->addEventListener(Event::CLOSE, signIn, [&] { ++closed; });
    signIn->start(false);
    // Only the code is replaced, so the state still matches and the refusal is taken as the answer
    // to this sign-in.
    FakeWebView::latest->redirectTo(replaceFirst(FakeFacebook::consent(), "code=code-1", "error=access_denied"));
    settle();

    ASSERT_TRUE(showsText("Sorry. Cannot authenticate. Please try again later."));
    EXPECT_FALSE(showsText("Exit Without Auth"));
    tap("Back");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(signIn->token(), nullptr);
}

TEST_F(Facebook, OnlyAVerdictErasesTheTokenButEveryFailedCheckEndsTheRun) {
    int closed = 0;
    signIn->addEventListener(Event::CLOSE, signIn, [&] { ++closed; });
    // Runs one silent check, expects exactly one close event, and resets the counter for the next
    // check. It returns whether the token is still there.
    const auto check = [&] {
        signIn->start(true);
        settle();
        EXPECT_EQ(std::exchange(closed, 0), 1);
        return signIn->token() != nullptr;
    };
    EXPECT_TRUE(check());
    signIn->setToken(make<OAuthToken>("revoked"));
    EXPECT_FALSE(check());

    signIn->setToken(make<OAuthToken>("unchecked"));
    // A page that is not JSON, an object without a verdict and a server error say nothing about
    // the token. The check fails, but the token is kept so that a passing fault does not sign the
    // player out.
    for (const char* path : {"/debug_token", "/oauth/access_token"}) {
        for (const Reply& reply : {Reply{"<html>"}, Reply{"{}"}, Reply{.status = 500}}) {
            facebook.on(path, reply);
            EXPECT_TRUE(check()) << path << ' ' << reply.body;
        }
    }
}

TEST_F(Facebook, AnIdentifierCannotLeaveItsPlaceInThePath) {
    for (const char* id : {"../me/feed?x=", ".."}) {
        Graph::getProfilePicture(signIn, true, id);
        settle();
        // The pattern allows neither a slash nor a question mark where the identifier stands, so
        // those characters must not appear there unescaped.
        EXPECT_THAT(facebook.requests().back().target,
                    MatchesRegex("/v2\\.4/[^/?]+/picture\\?redirect=false&access_token=access-key"));
    }
}

TEST_F(Facebook, ARefusedCallExplainsItself) {
    // Code 200 has an explanation of its own, while code 17 falls back to a general text that
    // names the number.
    for (const auto& [code, text] : FormFields{{"200", "still reviewing"}, {"17", "error (error code #17). Please"}}) {
        facebook.on("/me/feed", {R"({"error": {"code": )" + code + "}}", 403});
        Graph::feed(signIn, false, Graph::POST);
        settle();
        EXPECT_TRUE(showsText(text));
    }
}

struct GameService : Facebook {
    /// The scores endpoint, holding `best` as the player's entries.
    void serveScores(const std::string& best, bool acceptsPosts = true) {
        // The reply is built when a request arrives, after this method has returned, so the
        // arguments are captured by copy. A GET receives the entries, any other method the success
        // flag.
        facebook.onRequest("/me/scores", [=](const ServedRequest& request) {
            return Reply{request.method == "GET" ? R"({"data": )" + best + "}"
                                                 : fmt::format(R"({{"success": {}}})", acceptsPosts)};
        });
    }
    std::vector<std::string> posted() const {
        std::vector<std::string> scores;
        for (ServedRequest request : facebook.requests("/me/scores")) {
            if (request.method != "GET") {
                // A deletion carries no score, so its entry ends in a space: "DELETE ".
                scores.push_back(request.method + " " + request.query["score"]);
            }
        }
        return scores;
    }
    void submit(const char* policy, int score) {
        service->sumbitScore(false, policy, score);
        settle();
    }

    Ref<List> list = make<List>();
    std::string outcomes;
    Ref<FacebookGameService> service = make<FacebookGameService>(
        signIn, list, nullptr, [this] { outcomes += '+'; }, [this] { outcomes += '-'; });
};

// No entry is not the same as 0, so a first score of 0 is posted. Against a best of 50, 49 is not
// posted but an equal 50 is. 999 comes while the 50 is still under way and is dropped, whereas 1
// comes after it and replaces the best although it is lower.
TEST_F(GameService, TheBestScoreIsKept) {
    serveScores("[]");
    submit(FacebookGameService::TYPE_MAX, 0);
    serveScores(R"([{"score": 50}])");
    submit(FacebookGameService::TYPE_MAX, 49);
    service->sumbitScore(false, FacebookGameService::TYPE_MAX, 50);
    submit(FacebookGameService::TYPE_REPLACE, 999);
    submit(FacebookGameService::TYPE_REPLACE, 1);
    service->deleteScore(false);
    settle();

    EXPECT_THAT(posted(), ElementsAre("POST 0", "POST 50", "POST 1", "DELETE "));
    EXPECT_EQ(outcomes, "++++");
    EXPECT_THROW(submit(FacebookGameService::TYPE_MIN, 1), Error);
}

TEST_F(GameService, AFailedSubmissionCanBeRetriedAtEitherStep) {
    // Without a list of entries the best score is unknown, so the first attempt fails before
    // anything is posted. The two retries get as far as posting 7 and are turned down there. "Try
    // Later" gives up and leaves the service free to take the 8.
    serveScores("null");
    submit(FacebookGameService::TYPE_MAX, 7);
    ASSERT_TRUE(showsText("Unable to submit score to Facebook."));
    serveScores("[]", false);
    tap("Retry");
    settle();
    tap("Retry");
    settle();
    tap("Try Later");
    serveScores("[]");
    submit(FacebookGameService::TYPE_REPLACE, 8);

    EXPECT_THAT(posted(), ElementsAre("POST 7", "POST 7", "POST 8"));
    EXPECT_EQ(outcomes, "--+");
}

TEST_F(GameService, ACallThatFoundNoTokenDoesNotBlockTheNext) {
    serveScores(R"([{"score": 50}])");
    signIn->clearToken();
    // This call ends without a token and sends no request. It must not leave the service marked as
    // busy, or the calls below would be ignored.
    service->requestPlayerScore(true);
    signIn->setToken(make<OAuthToken>("access-key"));

    service->requestPlayerScore(true);
    // Made while the previous request is open, so it adds none of its own.
    service->requestPlayerScore(true);
    settle();

    EXPECT_EQ(service->score(), 50);
    EXPECT_THAT(facebook.requests("/me/scores"), SizeIs(1));
}

TEST_F(GameService, TheStripAsksToConnectAndThenRanksTheFriends) {
    facebook.on("/app-key/scores", {R"({"data": [{"user": {"id": "1", "name": "Ann"}, "score": 10},
                                                 {"user": {"id": "2", "name": "Bo"}, "score": 30}]})"});
    facebook.on("/v2.4/1/picture", {R"({"data": {"url": "file:///etc/passwd"}})"});
    facebook.on("/v2.4/2/picture", {R"({"data": {"url": ")" + facebook.url("/bo.png") + R"("}})"});
    signIn->clearToken();
    int shares = 0;
    const auto strip = make<FacebookFriendScoreView>(
        signIn, [&] { signIn->start(false); }, [&](bool isSilence) { service->requestFriendScores(isSilence); },
        [&] { ++shares; }, list);
    strip->setSize(360, 150);
    mainStage()->addChild(strip);
    advanceFrames();

    tap("Connect with Facebook");
    FakeWebView::latest->redirectTo(FakeFacebook::consent());
    settle();
    // The scores lead to requests for pictures, which need a second round to finish.
    settle();

    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Share", "2", "Bo", "30", "1", "Ann", "10"));
    // The friends start at index 1, highest score first, although the server listed Ann before Bo.
    // Her picture address is not a web address and is replaced by an empty one.
    EXPECT_EQ(list->dataProvider()->itemAt<FacebookUserData>(1)->name, "Bo");
    EXPECT_EQ(list->dataProvider()->itemAt<FacebookUserData>(2)->pictureURL(), "");
    EXPECT_THAT(facebook.requests("/bo.png"), Not(IsEmpty()));
    tap("Share");
    EXPECT_EQ(shares, 1);

    // After 70 seconds the loaded scores are still used, so the count stays at 1. After 140 they
    // are too old and are loaded a second time.
    for (const std::size_t loads : {1, 2}) {
        manualClock().advance(70);
        signIn->start(true);
        settle();
        EXPECT_THAT(facebook.requests("/app-key/scores"), SizeIs(loads));
    }
}

} // namespace
