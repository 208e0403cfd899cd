#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// A deployment setting: the environment variable "CADENZO_" + `name`, empty when it is not set.
struct ServiceText {
    std::string operator()() const;

    const char* name;
};

/// A deployment setting that is a web address. Anything but HTTPS, or plain HTTP on loopback, counts as not set.
struct ServiceAddress {
    std::string operator()() const;
    /// The address of `path` under this one; empty when this one is.
    std::string operator()(std::string_view path) const;

    const char* name;
};

/// Every address, identifier and secret of an outside service; call one to read it. An empty address switches its
/// service off. docs/services.md describes them.
struct ServiceSettings {
    static constexpr ServiceAddress CLOCK_URL{"CLOCK_URL"};
    static constexpr ServiceAddress NETWORK_PROBE_URL{"NETWORK_PROBE_URL"};
    static constexpr ServiceAddress GEOLOCATION_URL{"GEOLOCATION_URL"};

    // Base addresses, and the relay host's twins for a region that blocks them. Read them through `URI`.
    static constexpr ServiceAddress SCRIPT_DOMAIN{"SCRIPT_DOMAIN"};
    static constexpr ServiceAddress PROMOTE_RESOURCE_DOMAIN{"PROMOTE_RESOURCE_DOMAIN"};
    static constexpr ServiceAddress FB_GRAPH_URL{"FB_GRAPH_URL"};
    static constexpr ServiceAddress PROXY_SCRIPT_DOMAIN{"PROXY_SCRIPT_DOMAIN"};
    static constexpr ServiceAddress PROXY_PROMOTE_RESOURCE_DOMAIN{"PROXY_PROMOTE_RESOURCE_DOMAIN"};
    static constexpr ServiceAddress PROXY_FB_GRAPH_URL{"PROXY_FB_GRAPH_URL"};

    // Deployment identifiers of the hosted scripts, for `URI::scriptEndpoint`.
    static constexpr ServiceText SCRIPT_PROMOTE_ID{"SCRIPT_PROMOTE_ID"};
    static constexpr ServiceText SCRIPT_RATING_STAT_ID{"SCRIPT_RATING_STAT_ID"};
    static constexpr ServiceText SCRIPT_CUSTOM_RATING_ID{"SCRIPT_CUSTOM_RATING_ID"};
    static constexpr ServiceText SCRIPT_FEEDBACK_ID{"SCRIPT_FEEDBACK_ID"};
    static constexpr ServiceText SCRIPT_LEADERBOARD_ID{"SCRIPT_LEADERBOARD_ID"};
    static constexpr ServiceText SCRIPT_AD_MEDIATION_ID{"SCRIPT_AD_MEDIATION_ID"};
    static constexpr ServiceText LEADERBOARD_JSON_ID{"LEADERBOARD_JSON_ID"};

    // Pages that open in the browser.
    static constexpr ServiceAddress SITE_URL{"SITE_URL"};
    static constexpr ServiceAddress GAME_PAGE_URL{"GAME_PAGE_URL"};
    static constexpr ServiceAddress FEEDBACK_FORM_URL{"FEEDBACK_FORM_URL"};
    static constexpr ServiceAddress STORE_IOS_URL{"STORE_IOS_URL"};
    static constexpr ServiceAddress STORE_GOOGLEPLAY_URL{"STORE_GOOGLEPLAY_URL"};

    // Social networks.
    static constexpr ServiceAddress FB_SITE_URL{"FB_SITE_URL"};
    static constexpr ServiceAddress FB_MOBILE_SITE_URL{"FB_MOBILE_SITE_URL"};
    static constexpr ServiceAddress TWITTER_SITE_URL{"TWITTER_SITE_URL"};
    static constexpr ServiceAddress TWITTER_API_URL{"TWITTER_API_URL"};
    static constexpr ServiceText FB_APP_ID{"FB_APP_ID"};
    static constexpr ServiceText FB_TRACKING_APP_ID{"FB_TRACKING_APP_ID"};
    static constexpr ServiceText TWITTER_CONSUMER_KEY{"TWITTER_CONSUMER_KEY"};
    static constexpr ServiceText TWITTER_CONSUMER_SECRET{"TWITTER_CONSUMER_SECRET"};

    static constexpr ServiceAddress SHORTENER_URL{"SHORTENER_URL"};
    static constexpr ServiceText SHORTENER_KEY{"SHORTENER_KEY"};

    // Advert networks.
    static constexpr ServiceText ADMOB_ANDROID_UNIT_ID{"ADMOB_ANDROID_UNIT_ID"};
    static constexpr ServiceText ADMOB_IOS_UNIT_ID{"ADMOB_IOS_UNIT_ID"};
    static constexpr ServiceText CHARTBOOST_ANDROID_APP_ID{"CHARTBOOST_ANDROID_APP_ID"};
    static constexpr ServiceText CHARTBOOST_ANDROID_SIGNATURE{"CHARTBOOST_ANDROID_SIGNATURE"};
    static constexpr ServiceText CHARTBOOST_IOS_APP_ID{"CHARTBOOST_IOS_APP_ID"};
    static constexpr ServiceText CHARTBOOST_IOS_SIGNATURE{"CHARTBOOST_IOS_SIGNATURE"};
    static constexpr ServiceText VUNGLE_ANDROID_APP_ID{"VUNGLE_ANDROID_APP_ID"};
    static constexpr ServiceText VUNGLE_IOS_APP_ID{"VUNGLE_IOS_APP_ID"};
};

} // namespace vantor
