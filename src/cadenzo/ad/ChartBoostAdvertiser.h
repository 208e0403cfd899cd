#pragma once

#include "cadenzo/Prelude.h"
#include "platform/net/AdvertSoftware.h"
#include "vantor/services/ad/BaseAdNetwork.h"

namespace cadenzo {

/// Chartboost's interstitials, more-apps page and rewarded videos. An empty location stands for the default one.
class ChartBoostAdvertiser : public BaseAdNetwork {
public:
    static constexpr const char* AD_TYPE_INTERSTITIAL = "CB_INTERSTITIAL";

    // The locations by which Chartboost tells placements apart.
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* STARTUP = "Startup";
    static constexpr const char* HOME_SCREEN = "Home Screen";
    static constexpr const char* MAIN_MENU = "Main Menu";
    static constexpr const char* GAME_SCREEN = "Game Screen";
    static constexpr const char* ACHIEVEMENTS = "Achievements";
    static constexpr const char* QUESTS = "Quests";
    static constexpr const char* PAUSE = "Pause";
    static constexpr const char* LEVEL_START = "Level Start";
    static constexpr const char* GAME_OVER = "Game Over";
    static constexpr const char* LEADERBOARD = "Leaderboard";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* QUIT = "Quit";

    static inline Weak<ChartBoostAdvertiser> CURRENT_ADVERTISER;
    static bool isAvailable() { return CURRENT_ADVERTISER && CURRENT_ADVERTISER->isSupported(); }

    /// `moreGamesURL` is a web page that stands in for the more-apps page where the software is missing.
    ChartBoostAdvertiser(const std::string& androidAppID, const std::string& androidAppSignature,
                         const std::string& iOSAppID, const std::string& iOSAppSignature,
                         std::string defaultLocation = DEFAULT, std::string moreGamesURL = {});

    bool isSupported() const override { return BaseAdNetwork::isSupported() && _chartboost->isSupported(); }
    bool isVisible() const override { return isSupported() && _chartboost->isAnyViewVisible(); }
    void setup() override;

    void showInterstitial(const std::string& location = {});
    void showMoreApps(const std::string& location = {});
    void showIncentiveAd(const std::string& location = {});
    /// If there is none, one is fetched for next time.
    bool hasIncentiveAd(const std::string& location = {});

    /// The interstitial and the more-apps page.
    void cacheAll(const std::string& location = {});
    void cacheInterstitial(const std::string& location = {});
    void cacheRewardedVideo(const std::string& location = {});
    void cacheMoreApps(const std::string& location = {});

private:
    using Advert = ChartboostSoftware::Advert;

    void subscribe();
    const std::string& place(const std::string& location) const;
    void cache(Advert advert, const std::string& location);
    void show(Advert advert, const std::string& location);
    /// Whether the advert was ready.
    bool cacheUnlessReady(Advert advert, const std::string& location);

    std::shared_ptr<ChartboostSoftware> _chartboost = ChartboostSoftware::installed;
    std::string _defaultLocation;
    std::string _moreGamesURL;
};

} // namespace cadenzo
