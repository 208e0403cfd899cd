/*
 * Names the permission strings of a Facebook sign-in as constants, split into two groups that
 * serve only as name spaces and hold no state. A caller picks from either group and passes the
 * strings in the `scope` list of the `FacebookOAuth` constructor. Nothing here requests or checks
 * a permission.
 */
#pragma once

namespace vantor {

/// The permissions to act for the player that a sign-in may ask for.
struct FacebookExtendedPermission {
    // The value, not the identifier, is the text to be sent. A misspelt identifier stops the
    // build, while a misspelt value compiles and shows only at sign-in. These are plain character
    // pointers, so compare them as strings: `==` between two of them compares addresses.
    static constexpr const char* ads_management = "ads_management";
    static constexpr const char* ads_read = "ads_read";
    static constexpr const char* create_event = "create_event";
    static constexpr const char* create_note = "create_note";
    static constexpr const char* email = "email";
    static constexpr const char* export_stream = "export_stream";
    static constexpr const char* manage_friendlists = "manage_friendlists";
    static constexpr const char* manage_notifications = "manage_notifications";
    static constexpr const char* manage_pages = "manage_pages";
    static constexpr const char* photo_upload = "photo_upload";
    static constexpr const char* publish_actions = "publish_actions";
    static constexpr const char* publish_checkins = "publish_checkins";
    // The `read_` permissions are kept in this group, although they read rather than act. The
    // group below holds only values that begin with `user_`.
    static constexpr const char* read_friendlists = "read_friendlists";
    static constexpr const char* read_insights = "read_insights";
    static constexpr const char* read_mailbox = "read_mailbox";
    static constexpr const char* read_page_mailboxes = "read_page_mailboxes";
    static constexpr const char* read_requests = "read_requests";
    static constexpr const char* read_stream = "read_stream";
    static constexpr const char* rsvp_event = "rsvp_event";
    static constexpr const char* share_item = "share_item";
    static constexpr const char* sms = "sms";
    static constexpr const char* status_update = "status_update";
    static constexpr const char* video_upload = "video_upload";
    static constexpr const char* xmpp_login = "xmpp_login";
};

/// The permissions to read the player's data that a sign-in may ask for.
struct FacebookUserDataPermission {
    static constexpr const char* user_about_me = "user_about_me";
    // In these four the value has a dot where the identifier has an underscore, because a C++ name
    // cannot contain a dot. Do not derive the value from the identifier: "user_actions_books"
    // would be a different string.
    static constexpr const char* user_actions_books = "user_actions.books";
    static constexpr const char* user_actions_music = "user_actions.music";
    static constexpr const char* user_actions_news = "user_actions.news";
    static constexpr const char* user_actions_video = "user_actions.video";
    static constexpr const char* user_activities = "user_activities";
    static constexpr const char* user_birthday = "user_birthday";
    // Separate from `publish_checkins` in the group above; asking for one does not add the other
    // to the list.
    static constexpr const char* user_checkins = "user_checkins";
    static constexpr const char* user_education_history = "user_education_history";
    static constexpr const char* user_events = "user_events";
    static constexpr const char* user_friends = "user_friends";
    static constexpr const char* user_games_activity = "user_games_activity";
    static constexpr const char* user_groups = "user_groups";
    static constexpr const char* user_hometown = "user_hometown";
    static constexpr const char* user_interests = "user_interests";
    static constexpr const char* user_likes = "user_likes";
    static constexpr const char* user_location = "user_location";
    static constexpr const char* user_notes = "user_notes";
    static constexpr const char* user_online_presence = "user_online_presence";
    static constexpr const char* user_photo_video_tags = "user_photo_video_tags";
    static constexpr const char* user_photos = "user_photos";
    static constexpr const char* user_questions = "user_questions";
    // Easily confused with `user_relationships` on the next line. They are two distinct values,
    // and the compiler accepts either one.
    static constexpr const char* user_relationship_details = "user_relationship_details";
    static constexpr const char* user_relationships = "user_relationships";
    static constexpr const char* user_religion_politics = "user_religion_politics";
    static constexpr const char* user_status = "user_status";
    static constexpr const char* user_subscriptions = "user_subscriptions";
    static constexpr const char* user_videos = "user_videos";
    static constexpr const char* user_website = "user_website";
    static constexpr const char* user_work_history = "user_work_history";
};

} // namespace vantor
