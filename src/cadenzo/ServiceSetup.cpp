/*
 * Connects the game to its outside services: analytics, adverts, link shortening, sharing, rating
 * and promotion. Each public function handles one part, creates or looks up the object for it and
 * passes in settings and callbacks. Sharing and link shortening read the same list of occasions,
 * so that handlers and short links are set up for the same pages. Several functions work on the
 * current manager or theme, so that object has to exist before they are called.
 */
#include "cadenzo/ServiceSetup.h"

#include "cadenzo/ad/AdmobAdvertiser.h"
#include "cadenzo/ad/ChartBoostAdvertiser.h"
#include "cadenzo/ad/VungleAdvertiser.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/desk/theme/Look.h"
#include "cadenzo/googleplay/GooglePlayService.h"
#include "vantor/constants/URI.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/DrillDownList.h"
#include "vantor/display/components/PageIndicator.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"
#include "vantor/display/social/FacebookFriendScoreView.h"
#include "vantor/display/social/PromoteManager.h"
#include "vantor/display/social/SocialManager.h"
#include "vantor/display/theme/DefaultTheme.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/GooGlManager.h"
#include "vantor/services/ad/AdNetworkManager.h"
#include "vantor/services/facebook/FacebookGameService.h"
#include "vantor/services/facebook/FacebookParams.h"
#include "vantor/services/twitter/TwitterIntentsParams.h"
#include "vantor/util/DeviceUtils.h"

namespace cadenzo {

namespace {

using Settings = ServiceSettings;

constexpr std::uint32_t FACEBOOK_BLUE = 0x3B5998;
constexpr double PROMOTION_ARROW_SIZE = 100;

/// One occasion for sharing, and the holders of its link.
struct Share {
    const char* type;
    std::string page;
    // The three holders are plain pointers to objects that Constants hands out; a Share neither
    // creates nor frees them.
    SharedRecord* facebookLink;
    Params* openGraphLink;
    Url* twitterLink;
};

std::vector<Share> shares() {
    // The values go in by position, in the order of the fields of Share. An occasion added here
    // gets both its handlers and its short links, because addShareHandlers and setUpShareLinks
    // each walk this list.
    return {{SocialManager::SHARING_MAIN_SCREEN, Constants::SHARE_LINK_SITE_DOWNLOAD(),
             Constants::SHARE_LINK_FB_DOWNLOAD(), Constants::SHARE_OPENGRAPH_LINK_FB_DOWNLOAD(),
             Constants::SHARE_LINK_TWITTER_DOWNLOAD()},
            {SocialManager::SHARING_COMPLETE_STAGE, Constants::SHARE_LINK_SITE_VICTORY(),
             Constants::SHARE_LINK_FB_VICTORY(), Constants::SHARE_OPENGRAPH_LINK_FB_VICTORY(),
             Constants::SHARE_LINK_TWITTER_VICTORY()}};
}

std::string attributionID() {
    if (!GooglePlayService::isSupported()) {
        return {};
    }
    const std::string id = GooglePlayService::AttributionID();
    // The advertiser identifier is only the second choice, and the result is still empty if that
    // one is empty too.
    return id.empty() ? GooglePlayService::AdvertiserID() : id;
}

void addShareHandlers(SocialManager* social) {
    const std::string message = "Download and have fun with your favourite song!";
    // Nothing is put between the two parts, so a separator has to be part of the namespace
    // constant: game: would give game:share.
    const std::string action = std::string(Constants::FACEBOOK_OPENGRAPH_NAMESPACE) + "share";
    for (const Share& share : shares()) {
        social->addShareFacebookHandler(share.type, action,
                                        FacebookDialogShareParams::shareOpenGraph(Constants::FB_APP_ID(), {}, action,
                                                                                  share.facebookLink, share.page),
                                        message);
        social->addShareTwitterHandler(share.type,
                                       TwitterIntentsParams::intentsWithLongUrl(share.twitterLink, " ",
                                                                                Constants::TwitterHashtags,
                                                                                Constants::TwitterUsername),
                                       message);
    }
}

void setUpRating(SocialManager* social) {
    const auto statistics = make<Url>(Constants::SCRIPT_RATING_STAT());
    // There are just two answers, so a device that does not count as Android is reported as ios.
    statistics->addParam("type", DeviceUtils::isDevice(DeviceUtils::DEVICE_ANDROID_LINUX) ? "android" : "ios");
    statistics->addParam("key", Constants::GAME_ID);
    social->setRatingBox(DefaultTemplate::PROTOTYPE->clone(nullptr, createDialogArea(250)), Constants::GAME_ID,
                         statistics, Constants::SCRIPT_CUSTOM_RATING(), Constants::STORE_LINK_IOS(),
                         Constants::STORE_LINK_GOOGLEPLAY());
}

Ref<ItemRenderer> createPromotionRow() {
    auto row = make<SimpleListItemRenderer>();
    row->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    row->setHorizontalAlign(HorizontalAlign::Left);
    row->setVerticalAlign(VerticalAlign::Top);
    row->iconLoaderFactory = [] {
        auto loader = make<ImageLoader>();
        // A texture 76 pixels wide is drawn 25 wide. The 25.0 matters: 25 / 76 in whole numbers is
        // 0.
        loader->setTextureScale(25.0 / 76);
        return loader;
    };
    return row;
}

void setUpPromotion() {
    const auto arrow = [](const char* picture) {
        return GUIUtil::createGUIButton(createIcon(picture, NaN), {}, DefaultTheme::TRANSPARENT_SKIN);
    };
    const auto list = make<DrillDownList>(arrow("prev"), arrow("next"), PROMOTION_ARROW_SIZE, PROMOTION_ARROW_SIZE);
    list->setSize(dialogWidth(), 300);
    list->isLoop = true;
    list->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    // The list gets the function itself and not a finished row, so that it can make as many rows
    // as it needs.
    list->setItemRendererFactory(createPromotionRow);
    const auto indicator = make<PageIndicator>();
    list->setItemLayout(indicator->createLayout());
    indicator->bindTo(list);
    make<PromoteManager>(Constants::SCRIPT_PROMOTE(), Constants::GAME_ID, list, 3);
}

} // namespace

void setUpAnalytics() {
    // attributionID is passed as a function and not called here, so the identifier is asked for
    // only when the analytics object wants it. The activation event is sent straight after.
    make<FacebookAnalytics>("v2.5", Constants::FB_TRACKING_APP_ID(), attributionID, true)
        ->sendAppEvent({FacebookAnalytics::getMobileActivateAppEvent()});
}

void setUpAdverts() {
    // The identifiers for Android and iOS are both passed in; nothing here chooses between them.
    const std::vector<Ref<IAdNetwork>> networks = {
        make<AdmobAdvertiser>(Settings::ADMOB_ANDROID_UNIT_ID(), Settings::ADMOB_IOS_UNIT_ID(),
                              std::vector<std::string>{"game"}),
        make<ChartBoostAdvertiser>(Settings::CHARTBOOST_ANDROID_APP_ID(), Settings::CHARTBOOST_ANDROID_SIGNATURE(),
                                   Settings::CHARTBOOST_IOS_APP_ID(), Settings::CHARTBOOST_IOS_SIGNATURE()),
        make<VungleAdvertiser>(Settings::VUNGLE_ANDROID_APP_ID(), Settings::VUNGLE_IOS_APP_ID()),
    };
    make<AdNetworkManager>(URI::scriptEndpoint(Settings::SCRIPT_AD_MEDIATION_ID()), networks);
}

void refuseAdverts() {
    // Takes the place of whatever condition was set before and answers no each time, so it has to
    // run after the manager is created.
    AdNetworkManager::CURRENT_MANAGER()->isConditionValidFunc = [] { return false; };
}

void setUpShareLinks() {
    const auto shortener = make<GooGlManager>(Settings::SHORTENER_KEY());
    for (const Share& share : shares()) {
        // One call for each page names three holders: the Facebook and Open Graph links under
        // game, the Twitter link under mainURL. With two occasions that is two calls and six
        // holders.
        shortener->getShortenURL(
            share.page,
            {{{"game", share.facebookLink}}, {{"game", share.openGraphLink}}, {{"mainURL", share.twitterLink}}});
    }
}

void styleFacebookControls() {
    DefaultTheme* theme = DefaultTheme::CurrentTheme();
    theme->addDisplayObjectSkinColor(FacebookGameService::SHARE_BUTTON_STYLE_NAME, FACEBOOK_BLUE);
    theme->addDisplayObjectSkinColor(FacebookFriendScoreView::LOGIN_BUTTON_STYLE_NAME, FACEBOOK_BLUE);
    theme->addDisplayObjectScale(FacebookGameService::CHECK_STYLE_NAME, 0.5);
}

void nameFacebookListStyles() {
    // These are static names, so the choice holds for the whole program and not for one list.
    FacebookGameService::MENTION_ITEM_RENDERER_STYLE_NAME = DefaultTheme::PRIMARY_SKIN;
    FacebookFriendScoreView::SCORE_ITEM_RENDERER_STYLE_NAME = DefaultTheme::INVERT_SKIN;
}

void setUpSocial() {
    SocialManager* social = SocialManager::CURRENT_MANAGER();
    social->setShareBox(false, nullptr, nullptr, Constants::T_AUTH(), Constants::FB_AUTH, [] { trace("shared"); });
    setUpRating(social);
    addShareHandlers(social);
    // The reminder comes after setUpRating, which has given the manager its rating box.
    social->remindRateUs();
    setUpPromotion();
}

} // namespace cadenzo
