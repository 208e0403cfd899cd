#pragma once

#include "cadenzo/Prelude.h"
#include "platform/net/OAuthSigner.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/util/Params.h"

namespace vantor {
class FacebookOAuth;
class TwitterOAuth;
class XORShiftStar32;
} // namespace vantor

namespace cadenzo {

class AVCenter;

/// The app's configuration and the few objects that all of it shares. Whatever names an account, a page or a deployment
/// is a setting, read by calling it, and is empty unless the environment gives it.
struct Constants {
    static constexpr const char* GAME_NAME = "Cadenzo";
    /// The game's key at the hosted endpoints.
    static constexpr const char* GAME_ID = "Cadenzo";
    /// Shown when the device does not tell the app's version.
    static constexpr const char* VERSION = "1.0.1";
    static constexpr std::uint32_t COLOR_GREEN = 0x90FF00;
    static constexpr std::uint32_t COLOR_LEVEL_GREEN = 0xFFFFFF;

    /// Whether this build runs in a web portal.
    static inline bool isWeb = false;
    /// Properties that may be added while the app runs; the menu asks for "isOnWeb".
    static inline Value instance = Value::Map();

    /// The one wrapper of the audio extension.
    static AVCenter* AV_CENTER_ANE();
    /// Draws the chord notes of every song.
    static XORShiftStar32& RNG();

    // Pages.
    static constexpr ServiceAddress SITE_LINK = ServiceSettings::SITE_URL;
    static constexpr ServiceAddress FEEDBACK_FORM_URL = ServiceSettings::FEEDBACK_FORM_URL;
    static constexpr ServiceAddress STORE_LINK_IOS = ServiceSettings::STORE_IOS_URL;
    static constexpr ServiceAddress STORE_LINK_GOOGLEPLAY = ServiceSettings::STORE_GOOGLEPLAY_URL;
    static constexpr ServiceAddress SHARE_LINK_SITE_DOWNLOAD = ServiceSettings::GAME_PAGE_URL;
    static constexpr ServiceAddress SHARE_LINK_SITE_VICTORY = ServiceSettings::GAME_PAGE_URL;

    // The hosted scripts. The first use of any fixes all five on the base address of that moment.
    static const std::string& SCRIPT_PROMOTE();
    static const std::string& SCRIPT_RATING_STAT();
    static const std::string& SCRIPT_CUSTOM_RATING();
    static const std::string& SCRIPT_FEEDBACK_FORM();
    static const std::string& SCRIPT_LEADERBOARD();
    static constexpr ServiceText LEADERBOARD_JSON_ID = ServiceSettings::LEADERBOARD_JSON_ID;

    // Facebook. There is no log-in: sharing goes through the web dialog.
    static constexpr ServiceText FB_APP_ID = ServiceSettings::FB_APP_ID;
    static constexpr ServiceText FB_TRACKING_APP_ID = ServiceSettings::FB_TRACKING_APP_ID;
    static constexpr const char* FACEBOOK_OPENGRAPH_NAMESPACE = "quillmere:";
    static constexpr const OAuthConsumer* FB_CUSTOMER = nullptr;
    static constexpr FacebookOAuth* FB_AUTH = nullptr;

    // Twitter.
    static constexpr const char* TwitterHashtags = "games,mobileGaming";
    static constexpr const char* TwitterUsername = "quillmere";
    static OAuthConsumer T_CUSTOMER();
    static TwitterOAuth* T_AUTH();
    /// Where the browser hands an authorisation back to the app.
    static std::string SHARE_REDIRECT() { return "fb" + FB_TRACKING_APP_ID() + "://authorize/"; }

    // The holders of the share links. They start empty, the URL shortener fills them, and a share reads them.
    static SharedRecord* SHARE_LINK_FB_DOWNLOAD();
    static Params* SHARE_OPENGRAPH_LINK_FB_DOWNLOAD();
    static Url* SHARE_LINK_TWITTER_DOWNLOAD();
    static SharedRecord* SHARE_LINK_FB_VICTORY();
    static Params* SHARE_OPENGRAPH_LINK_FB_VICTORY();
    static Url* SHARE_LINK_TWITTER_VICTORY();
};

} // namespace cadenzo
