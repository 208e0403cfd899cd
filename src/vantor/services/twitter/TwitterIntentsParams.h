#pragma once

#include "vantor/util/Params.h"

namespace vantor {

/// Builds the link of Twitter's own page for composing a tweet. `hashtags` are separated by commas and have no "#".
struct TwitterIntentsParams {
    static Ref<Url> intents(const std::string& url, const std::string& text = {}, const std::string& hashtags = {},
                            const std::string& username = {}, const std::string& related = {});
    /// `url` is read when the link is used, so it may still be shortened.
    static Ref<Url> intentsWithLongUrl(Url* url, const std::string& text = {}, const std::string& hashtags = {},
                                       const std::string& username = {}, const std::string& related = {});
};

/// The tweet that is proposed for an intent: its text, link, hashtags and account.
std::string defaultTweet(const Params& intent);

/// What is posted for the player's text: the text, cut to fit if need be, then the intent's link and hashtags, once.
std::string composeTweet(std::string text, const Params& intent);

} // namespace vantor
