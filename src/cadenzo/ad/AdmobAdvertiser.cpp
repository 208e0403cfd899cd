/*
 * Joins the games-service extension to the common course of an advert network. The constructor
 * picks the unit for the device and makes the extension's wrapper, `setup` then links its events
 * and offers one advert type to the manager. A request goes out through `showAd`, and the answer
 * comes back later as an event. One object serves either interstitials or banners, as fixed at
 * construction.
 */
#include "cadenzo/ad/AdmobAdvertiser.h"

#include "cadenzo/googleplay/GooglePlayCodes.h"
#include "cadenzo/googleplay/GooglePlayService.h"
#include "vantor/services/ad/AdNetworkManager.h"
#include "vantor/util/DeviceUtils.h"

namespace cadenzo {

AdmobAdvertiser::AdmobAdvertiser(const std::string& androidAdUnitID, const std::string& iOSAdUnitID,
                                 std::vector<std::string> keywords, bool useInterstitial, bool isDebugMode)
    : BaseAdNetwork("Admob"), _useInterstitial(useInterstitial), _keywords(std::move(keywords)) {
    // On other devices `adUnitID` stays without a value.
    if (DeviceUtils::isDevice(DeviceUtils::DEVICE_ANDROID_LINUX)) {
        adUnitID = androidAdUnitID;
    } else if (DeviceUtils::isDevice(DeviceUtils::DEVICE_IOS)) {
        adUnitID = iOSAdUnitID;
    }
    // A wrapper without its extension reports an error, and lacking the extension is none.
    startSoftware([&] {
        if (GooglePlayService::isInstalled()) {
            _admob = make<GooglePlayService>(isDebugMode);
        }
        return _admob != nullptr;
    });
}

bool AdmobAdvertiser::isSupported() const {
    return BaseAdNetwork::isSupported() && GooglePlayService::isSupported();
}

void AdmobAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    _admob->addEventListener(AdStatus::Status_AdLoaded, this, &AdmobAdvertiser::onAdLoaded);
    _admob->addEventListener(AdStatus::Status_AdClosed, this, [this] { onAdClose(); });
    _admob->addEventListener(AdStatus::Status_AdFailedToLoad, this, [this] { onLoadFailure(); });
    // The manager starts adverts through this function, which passes no position, so a banner
    // started this way stands at the bottom centre.
    AdNetworkManager::CURRENT_MANAGER()->addAdType(_useInterstitial ? AD_TYPE_INTERSTITIAL : AD_TYPE_BANNER,
                                                   [this] { showAd(); });
    for (const std::string& keyword : _keywords) {
        _admob->addKeyword(keyword);
    }
}

void AdmobAdvertiser::onAdLoaded() {
    // A banner that arrives after the network has been disabled is taken down instead of being
    // reported as shown; an interstitial is reported in either case.
    if (_useInterstitial || isEnabled()) {
        onAdShow();
    } else {
        hideBanner();
    }
}

void AdmobAdvertiser::showAd(std::uint32_t position) {
    if (!isSupported()) {
        return;
    }
    onAdRequest();
    if (_useInterstitial) {
        _admob->showInterstitial(adUnitID);
    } else {
        _admob->showBanner(AdNetworkManager::CURRENT_MANAGER()->isPortrait(), AdSize::SMART_BANNER_Landscape, position,
                           adUnitID);
    }
}

void AdmobAdvertiser::hideBanner() {
    // In interstitial mode this does nothing, and neither does `closeAll`, which relies on it.
    if (isSupported() && !_useInterstitial) {
        _admob->hideBanner();
        onAdClose();
    }
}

} // namespace cadenzo
