/*
 * Drives Chartboost's adverts and turns its named reports into the common steps of an advert
 * network: requested, shown, closed, failed. The constructor starts the software with the keys of
 * the device, and `setup` must follow to subscribe to the reports and offer interstitials to the
 * manager. The public methods come down to `cache`, `show` and `cacheUnlessReady`, which test for
 * support and replace an empty location by the default one. Rewarded videos are also announced
 * through events of the manager.
 */
#include "cadenzo/ad/ChartBoostAdvertiser.h"

#include "platform/net/Browser.h"
#include "vantor/services/ad/AdNetworkManager.h"

namespace cadenzo {

ChartBoostAdvertiser::ChartBoostAdvertiser(const std::string& androidAppID, const std::string& androidAppSignature,
                                           const std::string& iOSAppID, const std::string& iOSAppSignature,
                                           std::string defaultLocation, std::string moreGamesURL)
    : BaseAdNetwork("ChartBoost", "5.1.4"), _defaultLocation(std::move(defaultLocation)),
      _moreGamesURL(std::move(moreGamesURL)) {
    // Only one advertiser may live at a time, and the test comes before the software is started.
    // The reference is weak, so it does not keep the advertiser alive.
    if (CURRENT_ADVERTISER) {
        throw Error("Duplicated Advertiser.");
    }
    CURRENT_ADVERTISER = this;
    startSoftware([&] {
        // Without the software the answer is false, and nothing is started.
        if (!_chartboost) {
            return false;
        }
        if (_chartboost->device() == ChartboostSoftware::Device::ANDROID) {
            _chartboost->start(androidAppID, androidAppSignature);
        } else if (_chartboost->device() == ChartboostSoftware::Device::IOS) {
            _chartboost->start(iOSAppID, iOSAppSignature);
        } else {
            _chartboost->start({}, {});
        }
        return true;
    });
}

void ChartBoostAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    _chartboost->setAutoCaching(true);
    subscribe();
    AdNetworkManager::CURRENT_MANAGER()->addAdType(AD_TYPE_INTERSTITIAL, [this] { showInterstitial(); });
}

void ChartBoostAdvertiser::subscribe() {
    using Report = const ChartboostSoftware::Report&;
    const auto on = [this](const std::string& name, auto reaction) {
        _chartboost->subscribe(name, tied(this, reaction));
    };

    // Builds eight names, from "didDisplayInterstitial" to "didFailToLoadMoreApps". A click ends
    // the advert for the game just as closing it does.
    for (const char* advert : {"Interstitial", "MoreApps"}) {
        on(fmt::format("didDisplay{}", advert), [this](Report) { onAdShow(); });
        on(fmt::format("didClick{}", advert), [this](Report) { onAdClose(); });
        on(fmt::format("didClose{}", advert), [this](Report) { onAdClose(); });
        on(fmt::format("didFailToLoad{}", advert), [this](Report report) { onLoadFailure(report.error); });
    }
    // Whoever waits for a reward listens to the manager, so the failure is announced there as well
    // as being noted for this network.
    on("didFailToLoadRewardedVideo", [this](Report report) {
        AdNetworkManager::CURRENT_MANAGER()->dispatchEventWith(AdNetworkManager::EVENT_FAIL_TO_LOAD_AN_INCENTIVE_VIDEO);
        onLoadFailure(report.error);
    });
    on("didCompleteRewardedVideo", [this](Report) {
        AdNetworkManager::CURRENT_MANAGER()->dispatchEventWith(AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO);
        // The video has been used up, so the next one is fetched at once for the default location.
        cacheRewardedVideo();
    });
}

void ChartBoostAdvertiser::showInterstitial(const std::string& location) {
    if (isSupported()) {
        onAdRequest();
        // The answer is not needed: the advert is asked for in either case, and the call only sees
        // to it that fetching has begun.
        cacheUnlessReady(Advert::INTERSTITIAL, location);
        show(Advert::INTERSTITIAL, location);
    }
}

void ChartBoostAdvertiser::showMoreApps(const std::string& location) {
    // Reported before the test for support, so the web page that stands in counts as a request
    // too. `showInterstitial` reports nothing without support.
    onAdRequest();
    if (isSupported()) {
        show(Advert::MORE_APPS, location);
    } else {
        openInBrowser(_moreGamesURL);
    }
}

void ChartBoostAdvertiser::showIncentiveAd(const std::string& location) {
    show(Advert::REWARDED_VIDEO, location);
}

// Asking has an effect: a "no" starts the fetching, so the same question may be answered with
// "yes" later.
bool ChartBoostAdvertiser::hasIncentiveAd(const std::string& location) {
    return cacheUnlessReady(Advert::REWARDED_VIDEO, location);
}

void ChartBoostAdvertiser::cacheAll(const std::string& location) {
    cacheInterstitial(location);
    cacheMoreApps(location);
}

void ChartBoostAdvertiser::cacheInterstitial(const std::string& location) {
    cache(Advert::INTERSTITIAL, location);
}

void ChartBoostAdvertiser::cacheRewardedVideo(const std::string& location) {
    cacheUnlessReady(Advert::REWARDED_VIDEO, location);
}

void ChartBoostAdvertiser::cacheMoreApps(const std::string& location) {
    cache(Advert::MORE_APPS, location);
}

// Hands back a reference to the argument or to the member, so the result must be used while the
// caller's string still exists.
const std::string& ChartBoostAdvertiser::place(const std::string& location) const {
    return location.empty() ? _defaultLocation : location;
}

void ChartBoostAdvertiser::cache(Advert advert, const std::string& location) {
    if (isSupported()) {
        _chartboost->cache(advert, place(location));
    }
}

void ChartBoostAdvertiser::show(Advert advert, const std::string& location) {
    if (isSupported()) {
        _chartboost->show(advert, place(location));
    }
}

// Support is tested first, so the software is not asked where it is missing; `cache` then does
// nothing either. The answer describes the state before the fetch, and stays false even if the
// advert arrives soon after.
bool ChartBoostAdvertiser::cacheUnlessReady(Advert advert, const std::string& location) {
    const bool isReady = isSupported() && _chartboost->has(advert, place(location));
    if (!isReady) {
        cache(advert, location);
    }
    return isReady;
}

} // namespace cadenzo
