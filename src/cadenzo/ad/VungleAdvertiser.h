/*
 * Ties an advert network to the installed advert software. The advertiser shares ownership of the
 * software object and passes questions about support and about a ready rewarded video through to
 * it at the moment they are asked, so the answers can change while the app runs.
 */
#pragma once

#include "cadenzo/Prelude.h"
#include "platform/net/AdvertSoftware.h"
#include "vantor/services/ad/BaseAdNetwork.h"

namespace cadenzo {

/// Vungle's video adverts and rewarded videos.
class VungleAdvertiser : public BaseAdNetwork {
public:
    static constexpr const char* AD_TYPE_VIDEO = "VG_VIDEO";

    static inline Weak<VungleAdvertiser> CURRENT_ADVERTISER;
    // False too once the advertiser is gone, since a weak reference then tests as empty.
    static bool isAvailable() { return CURRENT_ADVERTISER && CURRENT_ADVERTISER->isSupported(); }

    VungleAdvertiser(const std::string& androidId, const std::string& iOSId, bool isSoundEnabled = true);

    bool isSupported() const override { return BaseAdNetwork::isSupported() && _vungle->isSupported(); }
    void setup() override;

    /// The software decides about the close button itself. A hint of -1 follows the stage's orientation.
    void displayAd(bool showCloseButton = true, int orientationHint = -1);
    void displayIncentiveAd(bool showCloseButton = false, int orientationHint = -1);
    bool hasIncentiveAd() const { return isSupported() && _vungle->isAdAvailable(); }

private:
    void display(bool isIncentive, int orientationHint);
    void rewardIfWatched(const VungleSoftware::Viewing& viewing) const;

    // Taken when the advertiser is made; software installed later doesn't reach it.
    std::shared_ptr<VungleSoftware> _vungle = VungleSoftware::installed;
    bool _isSoundEnabled;
    bool _isPlayingIncentive = false;
};

} // namespace cadenzo
