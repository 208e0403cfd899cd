/*
 * Drives the games service against a fake native side and checks what is forwarded, what is
 * refused and how failures surface. The fake supplies prepared answers, records the calls it gets
 * and can be switched to refuse them. Failures arrive as error events when someone listens and as
 * uncaught errors otherwise. Saved states are tested in both directions: limits on the way out,
 * decoding on the way in.
 */
#include "cadenzo/googleplay/GooglePlayCodes.h"
#include "platform/storage/Serialization.h"
#include "support/FakeGamesService.h"

namespace {

using namespace cadenzo;
using namespace support;
using namespace testing;
using platform::Ref;
using platform::Value;

using StateStatus = GooglePlayAppStateClientStatus;

// Listens for error events and keeps their texts in order, so that tests can compare them and none
// ends up as an uncaught error.
struct GamesService : Test {
    GamesService() {
        service->addEventListener(Event::ERROR, service,
                                  [this](Event& event) { errors.push_back(event.data.toText()); });
    }

    // Declared before the service because members are built in order, and a service built with no
    // native side reports that it cannot construct its context.
    Ref<FakeGamesService> native = make<FakeGamesService>();
    Ref<GooglePlayService> service = make<GooglePlayService>(true);
    std::vector<std::string> errors;
};

TEST(AbsentGamesService, AnswersThatItIsNotThere) {
    EXPECT_FALSE(GooglePlayService::isSupported());
    // The joined text is empty only if both ids are.
    EXPECT_EQ(GooglePlayService::AttributionID() + GooglePlayService::AdvertiserID(), "");
    EXPECT_THAT(traces(), IsEmpty());
}

TEST(UnheardGamesService, ReportsItsFailuresAsUncaughtErrors) {
    make<GooglePlayService>(false);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Cannot Construct Context"));

    const auto native = make<FakeGamesService>();
    const auto service = make<GooglePlayService>(false);
    native->isBroken = true;
    EXPECT_FALSE(service->isSignedIn());
    // Only the new error is listed, since the earlier take removed the construction error.
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("Refused."));
}

TEST_F(GamesService, GivesTheDevicesAttributionAndAdvertiserIds) {
    native->answers["AttributionID"] = "attribution";
    native->answers["AdvertiserID"] = "advertiser";
    EXPECT_EQ(GooglePlayService::AttributionID(), "attribution");
    EXPECT_EQ(GooglePlayService::AdvertiserID(), "advertiser");
}

TEST_F(GamesService, SignsInAndOutOnlyAfterSetUpAndOnlyWhenNeeded) {
    service->signIn();
    EXPECT_TRUE(traced("[ANE Google Play Games]: Need Setup."));
    service->setUp(GooglePlayService::CLIENT_ALL, "id");
    // While signed out only signIn is forwarded, and while signed in only signOut. The two passes
    // therefore leave one call of each, and the signIn made before setUp leaves none.
    for (const bool isSignedIn : {false, true}) {
        native->answers["isSignedIn"] = isSignedIn;
        service->signIn();
        service->signOut();
    }
    EXPECT_THAT(native->calls, ElementsAre(R"(setUp[7,"id"])", "signIn[]", "signOut[]"));
}

TEST_F(GamesService, AFailedCallGivesItsFallBackAndAnErrorEvent) {
    service->setUp(GooglePlayService::CLIENT_GAMES, "id");
    native->isBroken = true;

    // The first setUp ran while the native side still answered. This one is refused and must leave
    // the service not set up.
    service->setUp(GooglePlayService::CLIENT_GAMES, "id");

    EXPECT_FALSE(service->isSetup() || GooglePlayService::isSupported());
    EXPECT_EQ(service->getPlayerDisplayName(), "<Unknown>");
    EXPECT_THAT(errors, ElementsAre("Refused.", "Refused."));
}

TEST_F(GamesService, AStateOutsideTheLimitsIsNotSent) {
    // Measures the bytes serialization adds to a long string. Taking them off the limit gives a
    // text that serializes to exactly 262144 bytes, so one more letter makes 262145, the size in
    // the expected error.
    const std::size_t overhead = serialize(std::string(200'000, 'x')).size() - 200'000;
    const std::string largest(GooglePlayService::MAX_SLOT_SIZE - overhead, 'x');
    service->updateState(-1, 1);
    service->resolveState(4, "v", 1);
    service->updateState(0, largest + "x");
    EXPECT_THAT(native->calls, IsEmpty());
    EXPECT_THAT(errors, ElementsAre("Slot Key should be greater than 0.", "Slot Key should be less than 3.",
                                    "Data size of262145, that exceed limitation of 262144."));

    // The highest key used here, with data exactly at the limit, goes through and decodes to the
    // same text.
    service->updateState(3, largest);
    EXPECT_EQ(deserialize(native->lastArguments.at(1).bytes()), largest);
}

TEST_F(GamesService, SavedStatesArriveDecodedOrNotAtAll) {
    std::optional<LoadInfo> loaded;
    std::optional<ConflictInfo> conflict;
    service->addEventListener("LOADED_INFO", service, [&](LoadInfoEvent& event) { loaded = event.loadInfo; });
    service->addEventListener("RESOLVE_CONFLICT", service,
                              [&](ConflictInfoEvent& event) { conflict = event.conflictInfo; });
    // Both queries get the same answer, so the reported status alone decides which event follows.
    const auto deliver = [&](const char* status, const Value::Map& answer) {
        native->answers["getLoadData"] = native->answers["getConflictData"] = answer;
        native->report(status);
    };

    deliver(StateStatus::STATUS_OK, {{"mStateKey", 2}, {"mData", serialize("save")}});
    EXPECT_THAT(loaded, Optional(FieldsAre(2, "save")));
    // A key with nothing saved still gives a result: the key with an empty value, not a failure.
    deliver(StateStatus::STATUS_STATE_KEY_NOT_FOUND, {{"mStateKey", 1}, {"mData", Bytes()}});
    EXPECT_THAT(loaded, Optional(FieldsAre(1, Value())));
    deliver(StateStatus::STATUS_OK, {{"stranger", 1}});
    // The previous delivery left a value here, so finding none proves that an event did arrive,
    // without load info.
    EXPECT_FALSE(loaded);

    deliver(StateStatus::STATUS_NEED_RESOLVE_CONFLICT,
            {{"mVer", "v2"}, {"mLocalData", serialize(1)}, {"mServerData", serialize(2)}});
    // The answer had no state key, which is reported as -1, while the version and both decoded
    // states are kept.
    EXPECT_THAT(conflict, Optional(FieldsAre(-1, "v2", 1, 2)));
    deliver(StateStatus::STATUS_NEED_RESOLVE_CONFLICT, {{"mLocalData", Bytes()}});
    EXPECT_FALSE(conflict);
    // One error for each of the two answers that could not be decoded.
    EXPECT_THAT(errors, SizeIs(2));
}

} // namespace
