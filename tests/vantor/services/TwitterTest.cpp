#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/net/Browser.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "support/SocialNetworks.h"
#include "support/ThemedStage.h"
#include "vantor/services/twitter/TwitterAPI.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;

constexpr const char* FAILURE = "Sorry. Cannot authenticate. Please try again later.";

struct Twitter : Test {
    Twitter() {
        startThemedStage();
        use(twitter.makeSignIn());
    }
    void use(TwitterOAuth* flow) {
        signIn = flow;
        for (const char* type : {Event::COMPLETE, Event::CLOSE}) {
            flow->addEventListener(type, flow, [this, type] { events.push_back(type); });
        }
    }
    static void settle() {
        finishRequests();
        advanceFrames();
    }
    void start(bool isSilence = false) {
        signIn->start(isSilence);
        settle();
    }
    static void invoke(const std::string& url) {
        Runtime::current().announce(Runtime::INVOKE, url);
        settle();
    }
    void tweet(const std::string& text) {
        TwitterAPI::statuses_update(signIn, TwitterParams::statuses_update(text));
        settle();
    }

    FakeTwitter twitter;
    Ref<TwitterOAuth> signIn;
    std::vector<std::string> events;
};

TEST_F(Twitter, ATweetSignsInThroughTheBrowserFirstAndOnlyChecksLater) {
    tweet("100% ♪ & a+b\r\nline");
    EXPECT_EQ(twitter.requests().at(0).form["oauth_callback"], "fb1://authorize/");
    EXPECT_THAT(openedPages(), ElementsAre(twitter.url("/oauth/authenticate?oauth_token=request-key")));

    invoke(FakeTwitter::CONSENT);
    EXPECT_THAT(events, ElementsAre("complete", "close"));
    tweet("again");

    EXPECT_THAT(twitter.paths(), ElementsAre("/oauth/request_token", "/oauth/access_token", FakeTwitter::UPDATE,
                                             FakeTwitter::VERIFY, FakeTwitter::UPDATE));
    EXPECT_THAT(twitter.tweets(), ElementsAre("100% ♪ & a+b\nline", "again"));
    EXPECT_FALSE(traced("Action failed")) << "a signature was refused";
    for (const auto& file : std::filesystem::recursive_directory_iterator(Runtime::current().dataFolder())) {
        EXPECT_THAT(file.is_regular_file() ? readFile(file) : "", Not(HasSubstr("access-secret"))) << file;
    }
}

TEST_F(Twitter, OnlyTheRedirectOfThisSignInCounts) {
    start();
    for (const char* forged :
         {"", "fb1://authorize/?oauth_verifier=pin-1", "fb1://authorize/?oauth_token=another&oauth_verifier=pin-1",
          "fb1://authorize.evil/?oauth_token=request-key&oauth_verifier=pin-1",
          "https://evil.example/fb1://authorize/?oauth_token=request-key&oauth_verifier=pin-1",
          "fb1://authorize/?denied=another"}) {
        invoke(forged);
    }
    EXPECT_THAT(twitter.requests("/oauth/access_token"), IsEmpty());

    invoke(FakeTwitter::CONSENT);
    invoke(FakeTwitter::CONSENT);
    EXPECT_THAT(twitter.requests("/oauth/access_token"), SizeIs(1));
    EXPECT_EQ(signIn->token()->secret, "access-secret");
}

TEST_F(Twitter, EveryFailedStepEndsInTheAlertAndStoresNothing) {
    const auto expectFailure = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(showsText(FAILURE));
        EXPECT_THAT(events, IsEmpty());
        tap("Back");
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("close"));
        EXPECT_EQ(signIn->token(), nullptr);
    };
    start();
    invoke("fb1://authorize/?denied=request-key");
    expectFailure("the player refuses");

    start();
    invoke("fb1://authorize/?oauth_token=request-key");
    expectFailure("the redirect holds no verifier");

    twitter.on("/oauth/access_token", {"<html>"});
    start();
    invoke(FakeTwitter::CONSENT);
    expectFailure("no access token");

    setBrowserOpener([](const std::string&) { return false; });
    start();
    expectFailure("no browser");

    twitter.on("/oauth/request_token", {""});
    start();
    expectFailure("no request token");

    setDeploymentSetting("TWITTER_API_URL", "");
    use(twitter.makeSignIn());
    start();
    expectFailure("the service is off");
    EXPECT_FALSE(traced("request-key"));
}

TEST_F(Twitter, AnOutageKeepsTheTokenAndPostsNothing) {
    signIn->setToken(FakeTwitter::goodToken());
    twitter.on(FakeTwitter::VERIFY, {.status = 503});

    tweet("lost");
    tap("Back");
    settle();

    EXPECT_NE(signIn->token(), nullptr);
    EXPECT_THAT(twitter.paths(), ElementsAre(FakeTwitter::VERIFY));
}

TEST_F(Twitter, ARejectedTokenIsErasedAndOnlyALoudRunSignsInAgain) {
    signIn->setToken(make<OAuthToken>("revoked", "secret"));
    start(true);
    start(true);
    EXPECT_EQ(signIn->token(), nullptr);
    EXPECT_THAT(events, ElementsAre("close"));
    EXPECT_FALSE(showsText(FAILURE) || traced("revoked"));

    signIn->setToken(make<OAuthToken>("revoked", "secret"));
    start();
    EXPECT_TRUE(showsText(FAILURE));
    EXPECT_THAT(openedPages(), SizeIs(1));
}

TEST_F(Twitter, AnAbandonedTweetIsNotPublishedByTheNextSignIn) {
    tweet("left in the browser");
    tweet("wanted");
    invoke(FakeTwitter::CONSENT);
    EXPECT_THAT(twitter.tweets(), ElementsAre("wanted"));

    signIn->clearToken();
    FakeWebView::install();
    use(twitter.makeSignIn(false));
    tweet("left in the web view");
    tap("Exit Without Auth");
    start();
    FakeWebView::latest->redirectTo(FakeTwitter::CONSENT);
    settle();
    EXPECT_NE(signIn->token(), nullptr);
    EXPECT_FALSE(showsText("Exit Without Auth"));
    EXPECT_THAT(twitter.tweets(), ElementsAre("wanted"));
}

TEST_F(Twitter, WithoutAWebViewOrASchemeThePlayerTypesThePin) {
    use(twitter.makeSignIn(false));
    start();
    tap("Back");
    EXPECT_TRUE(showsText(FAILURE));
    tap("Back");

    start();
    typeText("pin-1");
    tap("Done");
    settle();
    EXPECT_THAT(events, ElementsAre("close", "complete", "close"));
}

TEST_F(Twitter, ARefusedTweetShowsTheReasonIfThereIsOne) {
    signIn->setToken(FakeTwitter::goodToken());
    twitter.on(FakeTwitter::UPDATE, {"<html>", 502});
    tweet("hello");
    EXPECT_THAT(shownTexts(), IsEmpty());

    twitter.on(FakeTwitter::UPDATE, {R"({"errors": [{"message": "Status is a duplicate."}]})", 403});
    tweet("hello");
    EXPECT_THAT(shownTexts(), IsSupersetOf({"CANNOT TWEET", "Status is a duplicate."}));
    tap("Back");

    // Only a tweet explains itself: a token that the check turns down is the sign-in's to tell.
    twitter.on(FakeTwitter::VERIFY, {R"({"errors": [{"message": "Invalid or expired token."}]})", 401});
    tweet("hello");
    EXPECT_TRUE(showsText(FAILURE));
    EXPECT_FALSE(showsText("CANNOT TWEET") || showsText("Invalid or expired token."));
}

TEST_F(Twitter, AConfirmedCheckLetsOnlyItsOwnTweetThrough) {
    signIn->setToken(FakeTwitter::goodToken());
    tweet("first");
    twitter.on(FakeTwitter::VERIFY, {.status = 503});
    tweet("lost");
    tap("Back");
    settle();
    EXPECT_THAT(twitter.tweets(), ElementsAre("first"));
}

TEST_F(Twitter, TheAnswerToASignInThatWasLeftIsIgnored) {
    // Tapped again before the service has answered the first time.
    TwitterAPI::statuses_update(signIn, TwitterParams::statuses_update("first"));
    tweet("second");
    EXPECT_THAT(openedPages(), SizeIs(1));
    EXPECT_FALSE(showsText(FAILURE));

    invoke(FakeTwitter::CONSENT);
    EXPECT_THAT(twitter.tweets(), ElementsAre("second"));
}

TEST_F(Twitter, WithoutAnEncryptedStoreNoTokenIsWrittenInTheClear) {
    // A folder in the way of the new key leaves the installation without one.
    std::filesystem::create_directory(prepareDataFolder() / "stores.key.new");
    ASSERT_FALSE(EncryptedStore::isSupported());
    tweet("first");
    invoke(FakeTwitter::CONSENT);
    tweet("second");

    EXPECT_THAT(twitter.tweets(), ElementsAre("first", "second"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(Runtime::current().dataFolder())) {
        const std::string content = file.is_regular_file() ? readFile(file) : "";
        EXPECT_THAT(content, AllOf(Not(HasSubstr("access-secret")), Not(HasSubstr("access-key")))) << file;
    }
}

TEST_F(Twitter, TheServiceRefusesARequestWhoseNonceItHasSeen) {
    const Ref<OAuthToken> token = FakeTwitter::goodToken();
    const OAuthSigner careless{.consumer = signIn->consumer(),
                               .token = {token->key(), token->secret},
                               .nonce = "always-the-same",
                               .timestamp = static_cast<std::int64_t>(Date::now().time / 1000)};
    const auto verify = [&] {
        FormFields fields;
        careless.sign(HttpRequest::GET, twitter.url(FakeTwitter::VERIFY), fields);
        std::optional<HttpResponse> answer;
        Http::send({.url = twitter.url(FakeTwitter::VERIFY),
                    .headers = {{"Authorization", OAuthSigner::authorization(fields)}},
                    .isConfidential = true},
                   nullptr, [&](const HttpResponse& response) { answer = response; });
        finishRequests();
        return answer.value().status;
    };
    EXPECT_EQ(verify(), 200);
    EXPECT_EQ(verify(), 401);

    signIn->setToken(token);
    tweet("one");
    tweet("two");
    EXPECT_THAT(twitter.tweets(), ElementsAre("one", "two"));
}

TEST_F(Twitter, EveryRequestIsSignedAtTheTimeOfTheGamesClock) {
    signIn->setToken(FakeTwitter::goodToken());
    std::vector<std::string> expected;
    for (const double wait : {0.0, 3600.0, 86400.0}) {
        manualClock().advance(wait);
        const auto seconds = static_cast<std::int64_t>(Date::now().time / 1000);
        tweet("now");
        expected.insert(expected.end(), 2, fmt::format("oauth_timestamp=\"{}\"", seconds));
    }

    const std::vector<ServedRequest> requests = twitter.requests();
    ASSERT_THAT(twitter.paths(), SizeIs(expected.size()));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_THAT(requests[i].headers.at("authorization"), HasSubstr(expected[i])) << requests[i].path;
    }
}

TEST(Tweets, TheTextIsCutToFitAndTheLinkAndTagsComeOnce) {
    const auto intent = TwitterIntentsParams::intentsWithLongUrl(make<Url>("https://s.example/a"), "I won!",
                                                                 "games,mobileGaming", "maker");
    const std::string tail = " https://s.example/a #games #mobileGaming";
    const auto x = [](std::size_t count) { return std::string(count, 'x'); };
    EXPECT_EQ(defaultTweet(*intent), "I won!" + tail + " via @maker");

    for (const auto& [text, expected] : FormFields{{x(89), x(89)},
                                                   {x(90), x(85) + "..."},
                                                   {x(83) + "é🎵" + x(9), x(83) + "é..."},
                                                   {defaultTweet(*intent), "I won! via @maker"},
                                                   {"#gamesNight\n#games", "#gamesNight"}}) {
        EXPECT_EQ(composeTweet(text, *intent), expected + tail);
    }
}

} // namespace
