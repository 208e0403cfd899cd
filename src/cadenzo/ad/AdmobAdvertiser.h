#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/constants/Border.h"
#include "vantor/services/ad/BaseAdNetwork.h"

#include <optional>

namespace cadenzo {

class GooglePlayService;

/// AdMob's interstitials or banners, through the games-service extension.
class AdmobAdvertiser : public BaseAdNetwork {
public:
    static constexpr const char* AD_TYPE_BANNER = "AM_BANNER";
    static constexpr const char* AD_TYPE_INTERSTITIAL = "AM_INTERSTITIAL";

    AdmobAdvertiser(const std::string& androidAdUnitID, const std::string& iOSAdUnitID,
                    std::vector<std::string> keywords = {}, bool useInterstitial = true, bool isDebugMode = false);

    bool isSupported() const override;
    void setup() override;
    void closeAll() override { hideBanner(); }

    /// `position` is the `Border` at which a banner stands.
    void showAd(std::uint32_t position = Border::BOTTOM_CENTER);
    void hideBanner();

    /// The unit for this kind of device, if there is one.
    std::optional<std::string> adUnitID;

private:
    void onAdLoaded();

    Ref<GooglePlayService> _admob;
    bool _useInterstitial;
    std::vector<std::string> _keywords;
};

} // namespace cadenzo
