/*
 * Plays Vungle's videos, with or without a reward, and passes their course on to the advert
 * network. After the constructor has started the software, `setup` subscribes to its reports and
 * offers plain videos to the manager. Both display methods lead to `display`, which notes whether
 * a reward is at stake; `rewardIfWatched` reads that note when the viewing is reported.
 */
#include "cadenzo/ad/VungleAdvertiser.h"

#include "vantor/services/ad/AdNetworkManager.h"

namespace cadenzo {
namespace {

/// A rewarded video counts once more than this share of it has been watched.
constexpr double REWARDED_SHARE = 0.8;

int stageOrientation() {
    return AdNetworkManager::CURRENT_MANAGER()->isPortrait()
               ? VungleSoftware::PORTRAIT | VungleSoftware::ANDROID_MATCH_VIDEO
               : VungleSoftware::LANDSCAPE | VungleSoftware::ANDROID_AUTO_ROTATE;
}

} // namespace

VungleAdvertiser::VungleAdvertiser(const std::string& androidId, const std::string& iOSId, bool isSoundEnabled)
    : BaseAdNetwork("Vungle", "2.4.3"), _isSoundEnabled(isSoundEnabled) {
    if (CURRENT_ADVERTISER) {
        throw Error("Duplicated Advertiser.");
    }
    CURRENT_ADVERTISER = this;
    startSoftware([&] {
        if (_vungle) {
            // The software takes the iOS id first, the reverse of the constructor's order; swapped
            // ids would still compile.
            _vungle->start({iOSId, androidId});
        }
        return _vungle != nullptr;
    });
}

void VungleAdvertiser::setup() {
    if (!isSupported()) {
        onNotSupport();
        return;
    }
    using Viewing = const VungleSoftware::Viewing&;
    _vungle->subscribe("AD_STARTED", tied(this, [this](Viewing) { onAdShow(); }));
    _vungle->subscribe("AD_VIEWED", tied(this, [this](Viewing viewing) { rewardIfWatched(viewing); }));
    _vungle->subscribe("AD_FINISHED", tied(this, [this](Viewing) { onAdClose(); }));
    AdNetworkManager::CURRENT_MANAGER()->addAdType(AD_TYPE_VIDEO, [this] { displayAd(); });
}

void VungleAdvertiser::displayAd(bool, int orientationHint) {
    display(false, orientationHint);
}

void VungleAdvertiser::displayIncentiveAd(bool, int orientationHint) {
    display(true, orientationHint);
}

void VungleAdvertiser::display(bool isIncentive, int orientationHint) {
    if (!isSupported()) {
        return;
    }
    // The request is reported before availability is tested, so a missing video shows up as a
    // request that failed. Without support nothing is reported.
    onAdRequest();
    if (!_vungle->isAdAvailable()) {
        onLoadFailure();
        return;
    }
    // Set before playing, because the report of the viewing is judged by it.
    _isPlayingIncentive = isIncentive;
    // A hint of -1 means that the orientation follows the stage.
    _vungle->play({.orientation = orientationHint == -1 ? stageOrientation() : orientationHint,
                   .isIncentive = isIncentive,
                   .isBackButtonEnabledAtOnce = false,
                   .isSoundEnabled = _isSoundEnabled});
}

void VungleAdvertiser::rewardIfWatched(const VungleSoftware::Viewing& viewing) const {
    // The share must be exceeded: of a video of 30 seconds, 25 watched give 0.83 and earn the
    // reward, while 24 give exactly 0.8 and do not.
    if (_isPlayingIncentive && viewing.watched / viewing.length > REWARDED_SHARE) {
        AdNetworkManager::CURRENT_MANAGER()->dispatchEventWith(AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO);
    }
}

} // namespace cadenzo
