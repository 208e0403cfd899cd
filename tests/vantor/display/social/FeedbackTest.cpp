/*
 * Fills in the feedback dialog, sends it to a loopback server and checks the messages, the request
 * and the draft that remains. Text and address outlive the dialog, so reopening it shows what was
 * typed before. A successful send clears the text but keeps the address. Answers arrive
 * asynchronously: tests hold the server to act while a request is pending, then release it and
 * call settle().
 */
#include "platform/core/Runtime.h"
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"
#include "vantor/display/social/FeedbackBox.h"
#include "vantor/display/social/SocialManager.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;

struct Feedback : Test {
    Feedback() { startThemedStage(); }
    static void open(const std::string& script) {
        // Nothing here keeps the box, which is held by being shown; later steps look it up on the
        // stage.
        make<FeedbackBox>(nullptr, nullptr, "", script, "https://form.example/")->show();
        advanceFrames(2);
    }
    template <class Field>
    static void type(const std::string& text) {
        tap(find<Field>());
        typeText(text);
    }
    // Joins message and address with a bar, so "|me" means an empty message and a kept address.
    static std::string draft() { return find<TextArea>()->text() + "|" + find<TextInput>()->text(); }
    static void settle() {
        finishRequests();
        advanceFrames();
    }

    LoopbackServer server;
};

TEST_F(Feedback, BothFieldsAreNeededAndOnlyTheAddressOutlastsASend) {
    server.on("/", {});
    open(server.url());
    tap("Submit");
    EXPECT_TRUE(showsText("Please fill in your message."));
    tap("Back");
    find<TextArea>()->setText("Fun &\nfast");
    tap("Submit");
    EXPECT_TRUE(showsText("Please fill in your email address."));
    tap("Back");
    type<TextInput>("me #!@a.example");

    server.hold();
    tap("Submit");
    // The server is still holding the first request, so this tap falls into the pending send and
    // must not start another.
    tap("Submit");
    EXPECT_TRUE(showsText("Processing..."));
    tap("Back");
    server.release();
    settle();

    EXPECT_TRUE(showsText("Thanks for your feedback!"));
    EXPECT_FALSE(shows<FeedbackBox>());
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_THAT(server.requests()[0].query,
                ElementsAre(Pair("comment", "Fun &\nfast"), Pair("contact", "me@a.example"),
                            Pair("deviceType", StartsWith("32 (720 x 1280 [320dpi], ")), Key("name")));
    open(server.url());
    EXPECT_EQ(draft(), "|me@a.example");
    EXPECT_FALSE(traced("a.example"));
}

TEST_F(Feedback, AServiceThatIsDownOrOffOffersTheFormAndKeepsTheDraft) {
    open("");
    type<TextArea>("Hello");
    type<TextInput>("me");
    tap("Back");

    // The first round reaches a server with no answer set up for the path, the second has no
    // address to send to. Both must end in the same offer.
    for (const std::string& script : {server.url(), std::string()}) {
        open(script);
        tap("Submit");
        settle();
        EXPECT_TRUE(showsText("Unable to send."));
        tap("Via browser");
        EXPECT_EQ(draft(), "Hello|me");
        tap("Back");
    }
    EXPECT_THAT(openedPages(), ElementsAre("https://form.example/", "https://form.example/"));
}

TEST_F(Feedback, AnAnswerThatComesAfterTheDialogHasClosedWaitsForThePlayToEnd) {
    bool isPlaying = true;
    // Captures the flag by reference, so changing isPlaying below takes effect the next time the
    // manager asks.
    SocialManager::CURRENT_MANAGER()->canInterruptFunc = [&] { return !isPlaying; };
    server.on("/", {});
    server.hold();
    open(server.url());
    type<TextArea>("Hello");
    type<TextInput>("me");
    tap("Submit");
    tap("Back");
    server.release();
    settle();
    // The answer is already in, but its message is held back while the play lasts.
    advance(3);
    EXPECT_THAT(PopUpManager::popUps(), IsEmpty());

    isPlaying = false;
    advance(2);
    EXPECT_THAT(PopUpManager::popUps(), SizeIs(1));
    EXPECT_TRUE(showsText("Thanks for your feedback!"));
}

TEST(FeedbackDraft, WhatIsTypedWhenTheAppClosesIsThereNextTime) {
    inEarlierRun([] {
        startThemedStage();
        Feedback::open("");
        Feedback::type<TextArea>("Hello");
        Feedback::type<TextInput>("me");
        // The draft is written when the app announces that it is exiting, and the next run reads
        // it back.
        Runtime::current().announce(Runtime::EXITING);
    });
    startThemedStage();
    Feedback::open("");
    EXPECT_EQ(Feedback::draft(), "Hello|me");
}

TEST_F(Feedback, ClearingAsksFirstAndSparesTheAddress) {
    open("");
    type<TextArea>("Hello");
    type<TextInput>("me");
    for (const auto& [answer, left] : FormFields{{"Nope", "Hello|me"}, {"Yes", "|me"}}) {
        // The button that clears the form is the last one on the stage as long as the question is
        // not open. "Nope" is tried first, since "Yes" empties the message.
        tap(findAll<Button>().back());
        tap(answer);
        EXPECT_EQ(draft(), left);
    }
}

} // namespace
