/*
 * Plays through shares to Twitter and Facebook against fake services, and compares the pages
 * opened, the requests sent, the texts shown and the successes counted. `configure` gives the
 * manager its sign-ins and a success callback; a handler or `shareBoxFactory` then starts a share,
 * `post` fills in and sends the box, and `settle` must run before results are read. The later
 * fixture adds Facebook's friend picker to these steps.
 */
#include "platform/storage/Json.h"
#include "support/SocialNetworks.h"
#include "support/ThemedStage.h"
#include "vantor/display/social/FacebookMentionResponseBox.h"
#include "vantor/display/social/SocialManager.h"
#include "vantor/services/facebook/FacebookGameService.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;
using platform::Ref;
using platform::Value;

constexpr const char* MAIN = SocialManager::SHARING_MAIN_SCREEN;

struct Share : Test {
    Share() { startThemedStage(); }
    void configure(TwitterOAuth* twitter, FacebookOAuth* facebook, ShareBox::MentionBoxFactory mentions = {}) {
        manager->setShareBox(
            false, nullptr, nullptr, twitter, facebook, [this] { ++successes; }, std::move(mentions));
    }
    // The parameters hold on to the `Url` object and not its text, so a test can change `mainURL`
    // after a handler has been registered and still find the new address in the share.
    Ref<Url> tweetLink() const { return TwitterIntentsParams::intentsWithLongUrl(link, "I won!", "games", "maker"); }
    static void settle() {
        finishRequests();
        advanceFrames(2);
    }
    static void post(const std::string& text) {
        // Callers open the box right before this, so a frame has to pass before its text area is
        // looked up.
        advanceFrames();
        find<TextArea>()->setText(text);
        tap("Share");
        settle();
    }

    SocialManager* manager = SocialManager::CURRENT_MANAGER();
    Ref<Url> link = make<Url>("https://game.example/");
    int successes = 0;
};

TEST_F(Share, OnTheDesktopItOpensTheNetworksPageWithTheLatestLink) {
    FakeTwitter twitter;
    setDeploymentSetting("FB_SITE_URL", "https://facebook.example");
    const auto game = make<SharedRecord>();
    configure(twitter.makeSignIn(), nullptr);
    manager->addShareTwitterHandler(MAIN, tweetLink());
    manager->addShareFacebookHandler(MAIN, "us:share",
                                     FacebookDialogShareParams::shareOpenGraph("1", "", "us:share", game));
    // Both values change after registration: the handlers must read them when they are called, as
    // the queries below expect.
    link->mainURL = "https://s.example/a";
    game->fields["game"] = "a";

    manager->getShareTwitterHandler(MAIN)();
    int rewards = 0;
    // The listener is attached after the dialog was asked for and must still hear of the success.
    // It hears only of this share, while the manager's callback counts both: hence one reward and
    // two successes.
    manager->getShareFacebookHandler(MAIN)()->setOnShareSucceededFunc([&] { ++rewards; });
    settle();

    ASSERT_THAT(openedPages(), ElementsAre(StartsWith("https://twitter.example/intent/tweet?"),
                                           StartsWith("https://facebook.example/dialog/share_open_graph?")));
    EXPECT_THAT(ParsedUrl::parse(openedPages()[0])->query,
                UnorderedElementsAreArray(FormFields{
                    {"url", "https://s.example/a"}, {"text", "I won!"}, {"hashtags", "games"}, {"via", "maker"}}));
    EXPECT_THAT(ParsedUrl::parse(openedPages()[1])->query,
                IsSupersetOf(FormFields{{"display", "popup"}, {"action_properties", R"({"game":"a"})"}}));
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_FALSE(manager->getShareTwitterHandler(SocialManager::SHARING_HIGH_SCORE));
}

TEST_F(Share, ANetworkThatIsOffGivesAnAlertAndNoReward) {
    configure(nullptr, nullptr);
    manager->shareBoxFactory(ShareBox::TWITTER, "", tweetLink())->setOnShareSucceededFunc([this] { ++successes; });
    settle();

    EXPECT_THAT(openedPages(), IsEmpty());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(showsText("NOT SUPPORT"));
}

TEST_F(Share, InTheAppAnEmptyFieldPostsNothingAndTheProposalCanBePasted) {
    FakeTwitter twitter;
    // With a web view installed the share goes through a box in the app; the desktop test installs
    // none and gets an opened page.
    FakeWebView::install();
    const auto signIn = twitter.makeSignIn();
    configure(signIn, nullptr);
    manager->shareBoxFactory(ShareBox::TWITTER, "", tweetLink());

    // The second value holds only white space. The box has to stay open after each refusal,
    // because the next round types into it again.
    for (const char* blank : {"", " \n "}) {
        post(blank);
        ASSERT_TRUE(showsText("Share to Twitter")) << testing::PrintToString(blank);
    }
    EXPECT_THAT(twitter.requests(), IsEmpty());

    tap(findAll<Button>().back());
    tap("Share");
    settle();
    EXPECT_FALSE(shows<ShareBox>());
    // The tweet waits for the user's consent, which arrives as an invocation of the app after the
    // box has gone. The second share needs no further consent.
    Runtime::current().announce(Runtime::INVOKE, FakeTwitter::CONSENT);
    settle();
    EXPECT_THAT(twitter.tweets(), ElementsAre("I won! via @maker https://game.example/ #games"));
    EXPECT_EQ(successes, 1);

    manager->shareBoxFactory(ShareBox::TWITTER, "", tweetLink(), "", Bitmap(8, 4, 0xFFFF0000));
    post("Look");
    auto parts = twitter.requests(FakeTwitter::UPLOAD).at(0).parts;
    EXPECT_THAT(parts, ElementsAre(Key("Filename"), Key("Upload"), Key("media[]"), Key("status")));
    // A JPEG starts with the bytes FF D8, so the bitmap was really encoded and not merely named as
    // one.
    EXPECT_THAT(parts["media[]"], FieldsAre("image.jpeg", "application/octet-stream", StartsWith("\xff\xd8")));
    EXPECT_EQ(successes, 2);
}

TEST_F(Share, OnFacebookAPhotoIsUploadedAndATextGoesToTheFeed) {
    FakeFacebook facebook;
    configure(nullptr, facebook.makeSignedIn());
    // Only the photo upload gets an answer here. The later feed post has none, fails, and leaves
    // the count at one.
    facebook.on("/me/photos", {R"({"id": "9"})"});

    manager->shareBoxFactory(ShareBox::FACEBOOK, "", make<Params>(), "", Bitmap(8, 4));
    post("Look");
    manager->shareBoxFactory(ShareBox::FACEBOOK, "", FacebookPostParams::feedLink("https://game.example/"));
    post("Hello");

    auto upload = facebook.requests("/me/photos").at(0);
    EXPECT_EQ(upload.query["access_token"], "access-key");
    EXPECT_THAT(upload.parts, ElementsAre(Key("Filedata"), Key("Filename"), Key("Upload"), Key("message")));
    EXPECT_THAT(facebook.requests("/me/feed").at(0).query,
                ElementsAre(Key("access_token"), Key("link"), Pair("message", "Hello")));
    EXPECT_EQ(successes, 1) << "the feed refused";
}

struct Mentions : Share {
    static constexpr const char* FRIENDS = "/v2.4/me/taggable_friends";

    Mentions() {
        const auto signIn = facebook.makeSignedIn();
        configure(nullptr, signIn,
                  FacebookGameService::createMentionResponseBoxFunc(nullptr, nullptr, signIn, make<List>(), 12));
        manager->shareBoxFactory(ShareBox::FACEBOOK, "us:share", make<Params>());
        advanceFrames();
    }
    /// They are called "Pal a", "Pal b" and so on, and come last first.
    void openPicker(int count) {
        Value::Array users;
        for (int i = count - 1; i >= 0; --i) {
            const std::string letter(1, static_cast<char>('a' + i));
            users.push_back(Value::Map{{"id", letter}, {"name", "Pal " + letter}});
        }
        facebook.on(FRIENDS, {toJson(Value::Map{{"data", users}})});
        // This label is there only while nobody is selected, so the picker must be opened here
        // before the first choice.
        tap("0 Friends");
        settle();
    }
    /// Finds each by the search, which hides the others.
    static void pick(const std::string& letters) {
        for (const char letter : letters) {
            // The search ignores case and matches inside a name: `L a` fits `Pal a` alone, whereas
            // `a` would fit every `Pal`. A second pick of the same friend takes the selection
            // back.
            find<TextInput>()->setText(fmt::format("L {}", letter));
            advanceFrames();
            tap(fmt::format("Pal {}", letter));
        }
    }

    FakeFacebook facebook;
};

TEST_F(Mentions, DoneKeepsTheSelectionBackRestoresItAndThePostNamesIt) {
    // The fake has no friends to give yet, so this request fails and the picker must not open. It
    // is the first of the two counted below; reopening the picker later asks for nothing.
    tap("0 Friends");
    settle();
    ASSERT_FALSE(shows<FacebookMentionResponseBox>()) << "the friends did not load";

    openPicker(3);
    pick("ca");
    tap("Done");
    tap("2 Friends");
    // Drops a and adds b, which would leave b and c. Back discards that, and the post names a
    // before c although c was picked first.
    pick("ab");
    tap("Back");
    post("Hello");

    EXPECT_THAT(facebook.requests(FRIENDS), SizeIs(2));
    EXPECT_THAT(facebook.requests("/me/us:share").at(0).query,
                IsSupersetOf({Pair("message", "Hello @[a] @[c]"), Pair("fb:explicitly_shared", "true")}));
}

TEST_F(Mentions, LimitsAreExplained) {
    openPicker(12);
    EXPECT_TRUE(showsText("Too many friends."));
    tap("Back");

    // The eleventh friend, k, is refused, so a to j stay selected. Taking a back leaves nine, and
    // k then fits as the tenth without a new alert.
    pick("abcdefghijk");
    EXPECT_TRUE(showsText("Mentioning more than 10 friends is not allowed by Facebook."));
    tap("Back");
    pick("ak");
    EXPECT_EQ(find<FacebookMentionResponseBox>()->numMentions(), 10);
    EXPECT_FALSE(showsText("EXCEED LIMIT"));
}

} // namespace
