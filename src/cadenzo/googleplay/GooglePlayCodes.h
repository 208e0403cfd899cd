/*
 * Holds only constants: the text and numbers that GooglePlayService exchanges with the extension.
 * AdSize and Gender are values that go in; the other groups are codes that come back.
 * GooglePlayService::statusHandler uses a code unchanged as the event type, so listeners subscribe
 * with the constants from here. Three saved-state codes are the exception: they become a
 * LoadInfoEvent or a ConflictInfoEvent. What has to match the extension is the value of a
 * constant, and that differs from its name in several groups.
 */
#pragma once

/// The vocabulary of the games-service extension. A status reaches the wrapper's listeners as an event of that type.
namespace cadenzo {

/// The sizes of banners.
struct AdSize {
    // showBanner hands this text on as it stands and does not compare it with this list, so a
    // misspelt size is not caught on the C++ side.
    static constexpr const char* BANNER = "BANNER";
    static constexpr const char* FULL_BANNER = "FULL_BANNER";
    static constexpr const char* LARGE_BANNER = "LARGE_BANNER";
    static constexpr const char* LEADERBOARD = "LEADERBOARD";
    static constexpr const char* MEDIUM_RECTANGLE = "MEDIUM_RECTANGLE";
    static constexpr const char* WIDE_SKYSCRAPER = "WIDE_SKYSCRAPER";
    // The two smart sizes mix upper and lower case in their values; the spelling is part of the
    // value and must be kept.
    static constexpr const char* SMART_BANNER_Portrait = "SMART_BANNER_Portrait";
    static constexpr const char* SMART_BANNER_Landscape = "SMART_BANNER_Landscape";
};

/// What happens to an advert.
struct AdStatus {
    // The values of this group look like callback names, so a listener for a loaded advert is
    // registered under "onAdLoaded", not under the name of the constant.
    static constexpr const char* Status_AdLoaded = "onAdLoaded";
    static constexpr const char* Status_AdFailedToLoad = "onAdFailedToLoad";
    static constexpr const char* Status_AdOpened = "onAdOpened";
    static constexpr const char* Status_AdClosed = "onAdClosed";
    static constexpr const char* Status_AdLeftApplication = "onAdLeftApplication";
};

/// For targeting adverts.
struct Gender {
    // setGender passes the bare number to the extension, so these numbers are fixed by the other
    // side and can't be reordered freely.
    static constexpr int GENDER_UNKNOWN = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int GENDER_FEMALE = 2;
};

/// Set-up, sign-in and the games client in general.
struct GooglePlayStatus {
    // From here down to GOOGLE_PLAY_NEED_GAMECLIENT each value repeats the name of its constant.
    static constexpr const char* GOOGLE_PLAY_NEED_GAME_CLIENT_SETUP = "GOOGLE_PLAY_NEED_GAME_CLIENT_SETUP";
    static constexpr const char* GOOGLE_PLAY_NEED_APP_STATE_CLIENT_SETUP = "GOOGLE_PLAY_NEED_APP_STATE_CLIENT_SETUP";
    static constexpr const char* GOOGLE_PLAY_NEED_PLUS_CLIENT_SETUP = "GOOGLE_PLAY_NEED_PLUS_CLIENT_SETUP";
    static constexpr const char* GOOGLE_PLAY_SETUP_SUCCEEDED = "GOOGLE_PLAY_SETUP_SUCCEEDED";
    static constexpr const char* GOOGLE_PLAY_NEED_SIGN_IN = "GOOGLE_PLAY_NEED_SIGN_IN";
    static constexpr const char* GOOGLE_PLAY_SIGNING_IN = "GOOGLE_PLAY_SIGNING_IN";
    static constexpr const char* GOOGLE_PLAY_SIGN_IN_SUCCEEDED = "GOOGLE_PLAY_SIGN_IN_SUCCEEDED";
    static constexpr const char* GOOGLE_PLAY_SIGN_IN_FAILED = "GOOGLE_PLAY_SIGN_IN_FAILED";
    static constexpr const char* GOOGLE_PLAY_NEED_GAMECLIENT = "GOOGLE_PLAY_NEED_GAMECLIENT";
    // From here to the end of the group the values drop the GOOGLE_PLAY_ prefix, and the ones
    // below put STATUS_ in its place. Code that writes out the constant's name as a string would
    // not match these events.
    static constexpr const char* GOOGLE_PLAY_AUTO_SIGN_IN = "AUTO_SIGN_IN";
    static constexpr const char* GOOGLE_PLAY_CLIENT_RECONNECT_REQUIRED = "STATUS_CLIENT_RECONNECT_REQUIRED";
    static constexpr const char* GOOGLE_PLAY_INTERNAL_ERROR = "STATUS_INTERNAL_ERROR";
    static constexpr const char* GOOGLE_PLAY_INVALID_REAL_TIME_ROOM_ID = "STATUS_INVALID_REAL_TIME_ROOM_ID";
    // Differs from the saved-state STATUS_OK, whose text is longer. This one therefore goes out as
    // a plain event and makes statusHandler read no saved state.
    static constexpr const char* GOOGLE_PLAY_OK = "STATUS_OK";
};

/// Saved states.
struct GooglePlayAppStateClientStatus {
    // The long prefix keeps this group apart from the general codes: an internal error is
    // "APP_STATE_CLIENT_STATUS_INTERNAL_ERROR" here but "STATUS_INTERNAL_ERROR" in
    // GooglePlayStatus. On this code statusHandler fetches the loaded state and sends a
    // LoadInfoEvent instead of an event with this text.
    static constexpr const char* STATUS_OK = "APP_STATE_CLIENT_STATUS_OK";
    static constexpr const char* STATUS_WRITE_OUT_OF_DATE_VERSION = "APP_STATE_CLIENT_STATUS_WRITE_OUT_OF_DATE_VERSION";
    static constexpr const char* STATUS_WRITE_SIZE_EXCEEDED = "APP_STATE_CLIENT_STATUS_WRITE_SIZE_EXCEEDED";
    // Makes statusHandler fetch both copies and send a ConflictInfoEvent; the listener settles it
    // by passing the event's `ver` to resolveState.
    static constexpr const char* STATUS_NEED_RESOLVE_CONFLICT = "APP_STATE_CLIENT_STATUS_NEED_RESOLVE_CONFLICT";
    static constexpr const char* STATUS_DELETED = "APP_STATE_CLIENT_STATUS_DELETED";
    static constexpr const char* STATUS_NETWORK_ERROR_STALE_DATA = "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_STALE_DATA";
    static constexpr const char* STATUS_CLIENT_RECONNECT_REQUIRED = "APP_STATE_CLIENT_STATUS_CLIENT_RECONNECT_REQUIRED";
    static constexpr const char* STATUS_DEVELOPER_ERROR = "APP_STATE_CLIENT_STATUS_DEVELOPER_ERROR";
    static constexpr const char* STATUS_INTERNAL_ERROR = "APP_STATE_CLIENT_STATUS_INTERNAL_ERROR";
    static constexpr const char* STATUS_NETWORK_ERROR_NO_DATA = "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_NO_DATA";
    static constexpr const char* STATUS_NETWORK_ERROR_OPERATION_DEFERRED =
        "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_OPERATION_DEFERRED";
    static constexpr const char* STATUS_NETWORK_ERROR_OPERATION_FAILED =
        "APP_STATE_CLIENT_STATUS_NETWORK_ERROR_OPERATION_FAILED";
    static constexpr const char* STATUS_STATE_KEY_LIMIT_EXCEEDED = "APP_STATE_CLIENT_STATUS_STATE_KEY_LIMIT_EXCEEDED";
    // Treated like STATUS_OK: a key with nothing saved counts as a finished load, not as a
    // failure.
    static constexpr const char* STATUS_STATE_KEY_NOT_FOUND = "APP_STATE_CLIENT_STATUS_STATE_KEY_NOT_FOUND";
};

/// Achievements.
struct GooglePlayGameClientAchievementEvent {
    // In this group and the next, each value is the constant's name with STATUS_ in front.
    static constexpr const char* ACHIEVEMENT_NOT_INCREMENTAL = "STATUS_ACHIEVEMENT_NOT_INCREMENTAL";
    static constexpr const char* ACHIEVEMENT_UNKNOWN = "STATUS_ACHIEVEMENT_UNKNOWN";
    static constexpr const char* ACHIEVEMENT_UNLOCKED = "STATUS_ACHIEVEMENT_UNLOCKED";
    static constexpr const char* ACHIEVEMENT_UNLOCK_FAILURE = "STATUS_ACHIEVEMENT_UNLOCK_FAILURE";
};

/// Matches and their network.
struct GooglePlayGameClientMatchEvent {
    static constexpr const char* MULTIPLAYER_ERROR_CREATION_NOT_ALLOWED =
        "STATUS_MULTIPLAYER_ERROR_CREATION_NOT_ALLOWED";
    static constexpr const char* MULTIPLAYER_ERROR_NOT_TRUSTED_TESTER = "STATUS_MULTIPLAYER_ERROR_NOT_TRUSTED_TESTER";
    // The four network errors here also exist for saved states, with other texts. A listener for
    // one group does not hear the other, so code that handles both needs both constants.
    static constexpr const char* NETWORK_ERROR_NO_DATA = "STATUS_NETWORK_ERROR_NO_DATA";
    static constexpr const char* NETWORK_ERROR_OPERATION_DEFERRED = "STATUS_NETWORK_ERROR_OPERATION_DEFERRED";
    static constexpr const char* NETWORK_ERROR_OPERATION_FAILED = "STATUS_NETWORK_ERROR_OPERATION_FAILED";
    static constexpr const char* NETWORK_ERROR_STALE_DATA = "STATUS_NETWORK_ERROR_STALE_DATA";
    static constexpr const char* PARTICIPANT_NOT_CONNECTED = "STATUS_PARTICIPANT_NOT_CONNECTED";
    static constexpr const char* REAL_TIME_CONNECTION_FAILED = "STATUS_REAL_TIME_CONNECTION_FAILED";
    static constexpr const char* REAL_TIME_INACTIVE_ROOM = "STATUS_REAL_TIME_INACTIVE_ROOM";
    static constexpr const char* REAL_TIME_MESSAGE_FAILED = "STATUS_REAL_TIME_MESSAGE_FAILED";
    static constexpr const char* REAL_TIME_MESSAGE_SEND_FAILED = "STATUS_REAL_TIME_MESSAGE_SEND_FAILED";
    static constexpr const char* REAL_TIME_ROOM_NOT_JOINED = "STATUS_REAL_TIME_ROOM_NOT_JOINED";
};

} // namespace cadenzo
